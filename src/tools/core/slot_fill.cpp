/*
 * Computes the net area of an insulated stator slot and solves the slot-fill relation for
 * whichever of conductor count, wire diameter or fill factor reads 0. `Compute` reads the slot
 * dimensions for the selected shape and the thicknesses, and requires exactly one of the three
 * quantities to be 0. It then writes the solved value into that box through `solved_`, which lets
 * a later refusal take the value back. `TakeFromWizard` copies the slot shape and dimensions from
 * the design input, and each shape option enables only its own R13 or W13 box.
 */
#include "tools/core/slot_fill.h"

#include <array>

#include "engine/forms/forms.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

constexpr double kPi = 3.14159265359;
constexpr const char* kErrorTitle = "错误";
constexpr std::size_t kResultCharacters = 5;

struct Check {
  const char* box;
  const char* message;
};
constexpr Check kCheckW11{"TxtW11", "槽形尺寸W11输入错误或没有输入，请重新输入"};
constexpr Check kCheckR13{"TxtR13", "槽形尺寸R13输入错误或没有输入，请重新输入"};
constexpr Check kCheckW13{"TxtW13", "槽形尺寸W13输入错误或没有输入，请重新输入"};
constexpr Check kCheckD14{"Txtd14", "槽形尺寸d14输入错误或没有输入，请重新输入"};
constexpr Check kCheckTw{"TxtQieHou", "槽锲厚度输入错误或没有输入，请重新输入"};
constexpr Check kCheckTi{"TxtCaohou", "槽绝缘厚度输入错误或没有输入，请重新输入"};

}  // namespace

// The slot dimensions are scaled by 10 to match the thicknesses, which are in mm. The height loses
// the wedge and the layer insulation, and the widths lose the slot insulation. For example, a flat
// bottom with W11 = 0.8, W13 = 0.6, d14 = 1.5, tw = 0.9, tl = 0.2 and ti = 0.2 gives h = 13.9 and
// A = (7.8 + 5.8)·13.9/2 = 94.52.
std::optional<Single> NetSlotArea(const InsulatedSlot& s) {
  Single A = 0;
  const bool ok = Step(A, [&] {
    const double h = 10.0 * s.d14 - s.tw - s.tl;
    const double top = 10.0 * s.W11 - s.ti;
    if (s.shape == StatorSlotShape::FlatBottom) return (top + (10.0 * s.W13 - s.ti)) * h / 2;
    const double r = 10.0 * s.R13 - s.ti;
    // For a pear slot: a trapezoid down to the width 20·R13 − ti, plus a half circle of radius
    // 10·R13 − ti.
    return (top + (20.0 * s.R13 - s.ti)) * h / 2 + kPi * r * r / 2;
  });
  return ok ? std::optional<Single>(A) : std::nullopt;
}

// The relation is fill% = (Z·d² + wiresIn)/A·100. For example, A = 94.52, Z = 40, d = 1 gives fill
// ≈ 42.32; for a count, a fill of 42 with d = 1 gives 94.52·0.42 = 39.6984.
std::optional<double> SolveSlotFill(SlotFillUnknown unknown, const SlotFillValues& v, Single A) {
  double result = 0;
  const double d = v.d, F = v.fill / 100.0;
  const bool ok = Step(result, [&] {
    switch (unknown) {
      case SlotFillUnknown::Fill: return Div(v.Z * d * d + v.wiresIn, A) * 100;
      case SlotFillUnknown::Diameter: return Sqrt(Div(A * F - v.wiresIn, v.Z));
      // Count breaks out to the return after the switch, which serves it and any other value.
      case SlotFillUnknown::Count: break;
    }
    return Div(A * F - v.wiresIn, d * d);
  });
  return ok ? std::optional<double>(result) : std::nullopt;
}

SlotFillForm::SlotFillForm(ToolForms& tools) : tools_(tools) {
  constexpr KeyFilter D = KeyFilter::Decimal;
  constexpr KeyFilter I = KeyFilter::Integer;
  AddOptionGroup(kGroupShape, kStatorSlotShapes, -1);
  Add(ToolBox("TxtW11", "W11 =", D));
  Add(ToolBox("TxtR13", "R13 =", D));
  Add(ToolBox("TxtW13", "W13 =", D));
  Add(ToolBox("Txtd14", "d14 =", D));
  Add(ToolBox("TxtQieHou", "槽锲厚度", D, -1, "0.9", "mm"));
  Add(ToolBox("TxtCaohou", "槽绝缘厚度", D, -1, "0.2", "mm"));
  Add(ToolBox("TxtCengHou", "层绝缘厚度", D, -1, "0.2", "mm"));
  Add(ToolBox("TxtZa", "槽内导线数", I, -1, "", "根"));
  Add(ToolBox("TxtDm", "漆包线外径", D, -1, "", "mm")).toolTip = "包括漆皮厚度";
  Add(ToolBox("TxtLv", "槽满率", D, -1, "", "%"));
  Add(ToolBox("Text1", "裸线外径", D, -1, "", "mm  有")).toolTip = "包括漆皮厚度";
  Add(ToolBox("Text2", "", I, -1, "", "根"));
  Add(ToolButton(SlotFillControl("Compute"), "计算(&J)"));
  Add(ToolButton(SlotFillControl("TakeFromWizard"), "提取(&T)")).toolTip = "从数据输入窗口中提取";
  Add(ToolButton(SlotFillControl("Close"), "关闭(&C)"));

  // Every shape option re-runs `ShowShape`, so only the width box of the selected shape can be
  // used.
  for (const EnumOption& o : kStatorSlotShapes) OnChange(std::string(o.option), [this] { ShowShape(); });
  OnChange(SlotFillControl("Compute"), [this] { Compute(); });
  OnChange(SlotFillControl("TakeFromWizard"), [this] { TakeFromWizard(); });
  OnChange(SlotFillControl("Close"), [this] {
    // Hides the window and discards the form.
    tools_.ctx.host.HideWindow(WindowId::Cao);
    DiscardToolForm(tools_, WindowId::Cao);
  });
  Select("OptDinglx");
}

void SlotFillForm::ShowShape() {
  const bool pear = shape() == StatorSlotShape::Pear;
  SetUsable(*this, "TxtR13", pear);
  SetUsable(*this, "TxtW13", !pear);
}

void SlotFillForm::Compute() {
  Host& host = tools_.ctx.host;
  InsulatedSlot slot;
  slot.shape = shape();
  // a slot dimension or thickness: refused when it reads 0 or cannot be held; the quantity
  // solved for the values before is not solved for these, and goes
  const auto read = [&](const Check& c, Single& target) {
    const std::optional<Single> v = ReadSingle(Text(c.box));
    if (v && *v != 0) {
      target = *v;
      return true;
    }
    solved_.TakeBackAll(*this);
    RefuseBox(host, WindowId::Cao, *this, c.box, c.message, kErrorTitle);
    return false;
  };
  if (!read(kCheckW11, slot.W11)) return;
  // Only the width the shape uses is read; the other stays 0, and `NetSlotArea` ignores it.
  if (slot.shape == StatorSlotShape::Pear && !read(kCheckR13, slot.R13)) return;
  if (slot.shape == StatorSlotShape::FlatBottom && !read(kCheckW13, slot.W13)) return;
  if (!read(kCheckD14, slot.d14)) return;
  if (!read(kCheckTw, slot.tw)) return;
  if (!read(kCheckTi, slot.ti)) return;
  slot.tl = ReadSingle(Text("TxtCengHou")).value_or(0);  // no check: 0 is allowed

  // Computed before the zero check, but used only when exactly one quantity is 0.
  const std::optional<Single> A = NetSlotArea(slot);

  // Empty fields. A count beyond 16 bits or a number beyond single precision is no empty
  // field; the expression it enters cannot be evaluated.
  SlotFillValues v;
  const std::optional<Integer> Z = IntegerValue("TxtZa");
  const std::optional<Single> d = ReadSingle(Text("TxtDm"));
  const std::optional<Single> fill = ReadSingle(Text("TxtLv"));
  // Only a value that reads exactly 0 counts as empty; an unreadable value does not.
  const bool emptyZ = Z && *Z == 0, emptyD = d && *d == 0, emptyFill = fill && *fill == 0;
  const int empty = emptyZ + emptyD + emptyFill;
  if (empty > 1) {
    solved_.TakeBackAll(*this);
    host.Message(kOneEmpty, "", MsgIcon::None, MsgButtons::Ok);
    return;
  }
  // With no quantity at 0 there is nothing to solve; the run ends silently and the earlier solved
  // value stays.
  if (empty == 0) return;
  // A failed area or an unreadable value also ends the run silently.
  if (!A || !Z || !d || !fill) return;
  v.Z = *Z;
  v.d = *d;
  v.fill = *fill;
  const double d1 = ReadNumber(Text("Text1")), Z1 = ReadNumber(Text("Text2"));
  // The second wire group's diameter and count take the area d1²·Z1 out of the slot before
  // solving.
  v.wiresIn = d1 * d1 * Z1;

  const SlotFillUnknown unknown = emptyFill ? SlotFillUnknown::Fill
                                  : emptyD  ? SlotFillUnknown::Diameter
                                            : SlotFillUnknown::Count;
  const char* box = emptyFill ? "TxtLv" : emptyD ? "TxtDm" : "TxtZa";
  // The quantity solved before is an input of this run now.
  solved_.Forget();
  if (const std::optional<double> r = SolveSlotFill(unknown, v, *A))
    solved_.Write(*this, box, FirstCharacters(PlainText(*r), kResultCharacters));
}

void SlotFillForm::TakeFromWizard() {
  const DesignInput& in = EnsureDesignInput(tools_.ctx);
  if (in.Checked("OptDinglx")) Select("OptDinglx");
  if (in.Checked("OptDingpd")) Select("OptDingpd");
  // The four dimensions are copied whatever the shape, including the width the shape does not use.
  for (const char* box : {"Txtd14", "TxtW11", "TxtW13", "TxtR13"}) SetText(box, in.Text(box));
}

}  // namespace veltrano
