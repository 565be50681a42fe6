/*
 * Builds the unbalance form and runs its one computation. Compute reads the four inputs in the
 * order of kChecks into G, m, D and n, stopping at the first one that is not a positive
 * single-precision number. It then passes them to PermittedUnbalance and writes the result with
 * eight decimals. When the formula cannot be evaluated, the result box is left as it was.
 */
#include "tools/core/unbalance.h"

#include "model/checked.h"
#include "model/numbers.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

constexpr const char* kErrorTitle = "错误";

struct Check {
  const char* control;
  const char* message;
};
// The order of these rows is the order of `v` in Compute, G, m, D, n, which PermittedUnbalance
// takes in that order.
constexpr std::array<Check, 4> kChecks{{
    {"Combo1", "平衡精度(mm/s) 输入错误或没有输入，请重新输入"},
    {"Text1(0)", "转子质量(Kg) 输入错误或没有输入，请重新输入"},
    {"Text1(1)", "转子外径(mm) 输入错误或没有输入，请重新输入"},
    {"Text1(2)", "转速(r/min) 输入错误或没有输入，请重新输入"},
}};

}  // namespace

std::optional<Single> PermittedUnbalance(Single G, Single m, Single D, Single n) {
  Single U = 0;
  // 9550.0 makes the product a double. For example, G 6.3, m 10 kg, D 200 mm and n 3000 r/min give
  // 601650 / 600000 ≈ 1.00275 g per end.
  if (!Step(U, [&] { return Div(9550.0 * G * m, static_cast<double>(D) * n); })) return std::nullopt;
  return U;
}

// The pattern "0.00000001" with its last "1" taken as the eighth digit place.
std::string UnbalanceText(Single U) { return FormatDecimals(U, 8); }

UnbalanceForm::UnbalanceForm(ToolForms& tools) : tools_(tools) {
  constexpr KeyFilter D = KeyFilter::Decimal;
  Control& grade = Add(ToolBox("Combo1", "精度(mm/s)", D, -1, "6.3"));
  grade.kind = ControlKind::ComboBox;
  for (const char* g : kBalanceGrades) grade.items.emplace_back(g);
  Add(ToolBox("Text1(0)", "转子质量(kg)", D));
  Add(ToolBox("Text1(1)", "转子外径(mm)", D));
  Add(ToolBox("Text1(2)", "转速(r/min)", D));
  Add(ToolBox("Text1(3)", "转子允许不平衡量为", D, -1, "", "(g/端)"));
  Add(ToolButton(UnbalanceControl("Compute"), "计  算"));
  OnChange(UnbalanceControl("Compute"), [this] { Compute(); });
}

void UnbalanceForm::Compute() {
  std::array<Single, 4> v{};  // G, m, D, n
  for (std::size_t i = 0; i < kChecks.size(); ++i) {
    const Check& c = kChecks[i];
    const std::optional<Single> x = ReadSingle(Text(c.control));
    // Written as a negated comparison, the test refuses zero, negative numbers and NaN alike.
    if (!x || !(*x > 0)) {
      // the result of the values before goes with them: it is not the result of these
      SetText("Text1(3)", "");
      RefuseBox(tools_.ctx.host, WindowId::PingHeng, *this, c.control, c.message, kErrorTitle);
      return;
    }
    v[i] = *x;
  }
  if (const std::optional<Single> U = PermittedUnbalance(v[0], v[1], v[2], v[3]))
    SetText("Text1(3)", UnbalanceText(*U));
}

}  // namespace veltrano
