// Permitted residual unbalance (`FrmPingHeng`, "允许不平衡量计算"): from the balance quality
// grade G (mm/s), the rotor mass m (kg), its outer diameter D (mm) and the speed n (r/min), the
// permitted unbalance as a mass in grams at the rotor's outer radius on each of its two ends,
// U = 9550·G·m/(D·n).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/control_tables.h"
#include "model/form.h"
#include "model/types.h"
#include "tools/core/tool_forms.h"

namespace veltrano {

// The balance quality grades G 0.4 to G 4000 offered in the list.
inline constexpr std::array<const char*, 11> kBalanceGrades{
    "0.4", "1", "2.5", "6.3", "16", "40", "100", "250", "630", "1600", "4000"};

// U in g per end; std::nullopt when it cannot be computed.
std::optional<Single> PermittedUnbalance(Single G, Single m, Single D, Single n);
// U as the result box shows it: eight decimal places.
std::string UnbalanceText(Single U);

// The unbalance tool's button, by what it does.
inline constexpr std::array<NamedControl, 1> kUnbalanceControls{{
    {"Compute", "Command1"},
}};
// The control of one of them ("Compute" -> "Command1"), fixed while compiling.
consteval const char* UnbalanceControl(std::string_view name) {
  return control_rows::ControlNamed(kUnbalanceControls, name);
}

class UnbalanceForm : public Form {
 public:
  explicit UnbalanceForm(ToolForms& tools);

  // "计  算": checks, then the result into Text1(3); a refused value empties it.
  void Compute();

 private:
  ToolForms& tools_;
};

}  // namespace veltrano
