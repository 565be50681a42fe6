// Slot fill (`FrmCao`, "槽满率计算"): the net area of a stator slot inside its insulation, and
// of the number of conductors, the insulated wire diameter and the fill factor the one left
// empty, counting wires of another size that already lie in the slot. The slot can be taken
// from the wizard.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/control_tables.h"
#include "model/enums.h"
#include "model/form.h"
#include "model/types.h"
#include "tools/core/tool_form.h"
#include "tools/core/tool_forms.h"

namespace veltrano {

// A stator slot (cm) and its insulation (mm): wedge tw, slot insulation ti, layer insulation tl.
struct InsulatedSlot {
  StatorSlotShape shape = StatorSlotShape::Pear;
  Single W11 = 0, R13 = 0, W13 = 0, d14 = 0;
  Single tw = 0, ti = 0, tl = 0;
};

// Net slot area in mm²: a trapezoid from the top width to the bottom width (a flat-bottom
// slot) or to the bottom diameter plus a half circle (a pear slot), over the straight height
// 10·d14 − tw − tl. std::nullopt when it overflows.
std::optional<Single> NetSlotArea(const InsulatedSlot& slot);

// The three quantities of the fill; a zero counts as empty. `wiresIn` = d1²·Z1 of the wires
// already in the slot (mm²).
struct SlotFillValues {
  Integer Z = 0;     // conductors
  Single d = 0;      // insulated wire diameter, mm
  Single fill = 0;   // fill factor, percent
  double wiresIn = 0;
};
enum class SlotFillUnknown { Count, Diameter, Fill };

// Solves `unknown` from the others over the net area A; std::nullopt when the expression
// cannot be evaluated (a zero area, a negative value under the root). The fill is the sum of
// the squared diameters over the net area.
std::optional<double> SolveSlotFill(SlotFillUnknown unknown, const SlotFillValues& v, Single A);

// The slot-fill tool's buttons, by what they do.
inline constexpr std::array<NamedControl, 3> kSlotFillControls{{
    {"Compute", "CmdJiSuan"},
    {"TakeFromWizard", "CmdTiQu"},
    {"Close", "CmdClose"},
}};
// The control of one of them ("Compute" -> "CmdJiSuan"), fixed while compiling.
consteval const char* SlotFillControl(std::string_view name) {
  return control_rows::ControlNamed(kSlotFillControls, name);
}

class SlotFillForm : public Form {
 public:
  explicit SlotFillForm(ToolForms& tools);

  static constexpr const char* kGroupShape = "StatorSlotShape";
  static constexpr const char* kOneEmpty = "    根数、外径、槽满率只能留一空格。";

  StatorSlotShape shape() const { return static_cast<StatorSlotShape>(SelectedIndex(kGroupShape)); }

  // "计算(&J)": checks, net area, and the one empty field solved. A refused slot, insulation or
  // choice of fields takes back the quantity the run before solved (unless it was typed over).
  void Compute();
  // "提取(&T)": the stator slot shape and dimensions from the wizard.
  void TakeFromWizard();

 private:
  void ShowShape();

  ToolForms& tools_;
  WrittenResults solved_;  // the quantity the last run solved
};

}  // namespace veltrano
