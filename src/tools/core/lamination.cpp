#include "tools/core/lamination.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/forms/forms.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/value_ranges.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

constexpr double kPi = 3.14159265;  // as this tool takes it

constexpr KeyFilter D = KeyFilter::Decimal;
constexpr KeyFilter I = KeyFilter::Integer;

constexpr std::array<std::string_view, 7> kStatorBoxes{"TxtW10", "Txtd10", "Txtd11", "TxtW11",
                                                       "Txtd14", "TxtR13", "TxtW13"};
constexpr std::array<std::string_view, 5> kPearRotorBoxes{"TxtW20lx", "Txtd20lx", "Txtr21lx",
                                                          "Txtd24lx", "Txtr23lx"};
constexpr std::array<std::string_view, 6> kFlatRotorBoxes{"TxtW20pd", "Txtd20pd", "Txtd21pd",
                                                          "Txtd24pd", "TxtW21pd", "TxtW23pd"};
constexpr std::array<std::string_view, 3> kRoundRotorBoxes{"TxtW20yx", "Txtd20yx", "Txtr21yx"};

// The boxes copied into the wizard's boxes of the same names before the slot shapes: the
// dimensions, then the stator slot boxes of both shapes.
constexpr std::array<std::string_view, 8> kHandedDimensions{"TxtD1", "TxtDi1", "TxtD1x", "Txtp",
                                                            "Txtg",  "TxtDi2", "TxtS1",  "TxtS2"};
constexpr std::array<std::string_view, 5> kHandedStatorBoxes{"TxtW10", "Txtd10", "Txtd11",
                                                             "TxtW11", "Txtd14"};

// The rotor slot boxes of a shape.
std::span<const std::string_view> RotorBoxesOf(RotorSlotShape shape) {
  switch (shape) {
    case RotorSlotShape::Round: return kRoundRotorBoxes;
    case RotorSlotShape::FlatBottom: return kFlatRotorBoxes;
    case RotorSlotShape::Pear: break;
  }
  return kPearRotorBoxes;
}

// One check of an input: its box, message and title (the field's error name).
struct Check {
  const char* box;
  const char* message;
  const char* title;
  const char* name;  // in the refusal of a text that is no number
};
constexpr Check kCheckS1{"TxtS1", "S1应输入数据，请重新输入", "定子槽数输入错误", "定子槽数S1"};
constexpr Check kCheckDi1{"TxtDi1", "Di1应输入数据，请重新输入", "定子内径输入错误", "定子内径Di1"};
constexpr Check kCheckP{"Txtp", "p应输入偶数，请重新输入", "极数输入错误", "电机极数p"};
constexpr Check kCheckD1{"TxtD1", "应输入数据，请重新输入", "定子直径输入错误", "定子外径D1"};
// D1x is optional and has no check of its own; a number beyond single precision is refused
// in the same style rather than computed with.
constexpr Check kCheckD1x{"TxtD1x", "D1x输入数据错误，请重新输入", "X向尺寸输入错误", "X向尺寸D1x"};
constexpr Check kCheckG{"Txtg", "g输入数据错误或没有输入，请重新输入", "气隙尺寸输入错误", "气隙宽度g"};
constexpr Check kCheckS2{"TxtS2", "S2应输入数据，请重新输入", "转子槽数输入错误", "转子槽数S2"};
constexpr Check kCheckDi2{"TxtDi2", "Di2应输入数据，请重新输入", "转子内径输入错误", "转子内径Di2"};

// A slot box as the refusals name it: "定子槽W13", "转子槽r23".
std::string SlotName(std::string_view box) {
  for (std::string_view b : kStatorBoxes)
    if (b == box) return "定子槽" + std::string(box.substr(3));
  return "转子槽" + std::string(box.substr(3, 3));
}

// A refusal of the dimensions: the box to correct, the message and the title (the error name of
// that box's field).
struct Refusal {
  const char* box;
  std::string message;
  const char* title;
};

// What a proposal of no size (0 or less) says is lacking, and so which input is to change. A
// slot's depth is the room between two diameters less the yoke behind it: the stator's between
// the bore and the outer size (the outer diameter D1, or the size across the flats D1x where it
// is the smaller), the rotor's between its surface and the shaft hole Di2 (too large). Its
// widths are what the teeth leave of a circumference: the stator's bore and the rotor's surface,
// both set by the bore Di1; the rotor slot's bottom lies on the rotor yoke around the shaft
// hole, so a bottom of no width asks for a larger hole Di2. Checked in this order; the first
// that fails is refused.
enum class Lacking { StatorDepth, StatorWidth, RotorDepth, RotorSurface, RotorBottom };
struct ProposalCause {
  std::string_view box;
  Lacking lacking;
};
// The other proposals are never refused: W10 is at least 0.2, d10, d11, d20 and d21 are fixed
// sizes above 0, and the opening W20 is 0 for a closed slot.
constexpr std::array<ProposalCause, 11> kProposalCauses{{
    {"Txtd14", Lacking::StatorDepth},
    {"TxtW11", Lacking::StatorWidth},
    {"TxtW13", Lacking::StatorWidth},
    {"TxtR13", Lacking::StatorWidth},
    {"Txtd24lx", Lacking::RotorDepth},
    {"Txtd24pd", Lacking::RotorDepth},
    {"Txtr21lx", Lacking::RotorSurface},
    {"Txtr21yx", Lacking::RotorSurface},
    {"TxtW21pd", Lacking::RotorSurface},
    {"Txtr23lx", Lacking::RotorBottom},
    {"TxtW23pd", Lacking::RotorBottom},
}};

// The dimensions that no lamination has, checked on the proposals formed for them (`p`), before
// any is written: a bore not smaller than the outer diameter (or the size across the flats), an
// air gap that leaves no rotor, a shaft hole (as the proposals take it: half of Di2 for two
// poles) not smaller than the rotor, and a proposal of no size (`kProposalCauses`). The messages
// name the box, its limit and the value typed.
std::optional<Refusal> ImpossibleLamination(const Form& form, const LaminationInput& in,
                                            const LaminationProposal& p) {
  const LaminationWork& w = p.work;
  const auto outOfRange = [&](const Check& c, const ValueRange& r, std::string_view why) {
    return Refusal{c.box, OutOfRangeMessage(c.name, r, form.Text(c.box), why), c.title};
  };
  const auto below = [](double limit) { return ValueRange{-kNoEnd, limit, true, false, "cm"}; };
  if (in.Di1 >= in.D1) return outOfRange(kCheckDi1, below(in.D1), "（定子外径D1）");
  if (in.D1x > 0 && in.Di1 >= in.D1x) return outOfRange(kCheckDi1, below(in.D1x), "（X向尺寸D1x）");
  if (w.D2 <= 0) {  // the rotor D2 = Di1 - 2g: the gap is too wide, unless the bore is no size
    if (in.Di1 > 0) return outOfRange(kCheckG, below(in.Di1 / 2.0), "（定子内径Di1的一半）");
    return outOfRange(kCheckDi1, ValueRange{2.0 * in.g, kNoEnd, false, true, "cm"},
                      "（两倍气隙宽度g）");
  }
  if (w.Di2 >= w.D2) {
    if (in.p == 2)
      return outOfRange(kCheckDi2, below(2.0 * w.D2),
                        "（两倍转子外径D2：两极电机的转子内径按一半计）");
    return outOfRange(kCheckDi2, below(w.D2), "（转子外径D2，即定子内径减两倍气隙）");
  }

  for (const ProposalCause& cause : kProposalCauses) {
    const auto v = std::find_if(p.values.begin(), p.values.end(),
                                [&](const BoxValue& b) { return b.box == cause.box; });
    if (v == p.values.end() || v->value > 0) continue;
    const Check* c = &kCheckDi1;
    const char* what = "";
    switch (cause.lacking) {
      case Lacking::StatorDepth:
        c = in.D1x != 0 && in.D1x < in.D1 ? &kCheckD1x : &kCheckD1;
        what = "太小，容不下定子槽和定子轭";
        break;
      case Lacking::StatorWidth: what = "的内圆容不下按极数所取的定子齿和定子槽"; break;
      case Lacking::RotorDepth:
        c = &kCheckDi2;
        what = "太大，转子外圆与它之间容不下转子槽和转子轭";
        break;
      case Lacking::RotorSurface:
        what = "所定的转子外圆（内径减两倍气隙）容不下按极数所取的转子齿和转子槽";
        break;
      case Lacking::RotorBottom:
        c = &kCheckDi2;
        what = "太小，转子槽底处容不下转子齿和转子槽";
        break;
    }
    const std::string proposal = SlotName(cause.box) + "为" + PlainText(v->value) + "cm";
    return Refusal{c->box,
                   std::string(c->name) + what + "（建议的" + proposal + "，应大于0），现在为" +
                       TypedText(form.Text(c->box)) + "，请重新输入",
                   c->title};
  }
  return std::nullopt;
}

template <std::size_t N>
void SetUsable(Form& form, const std::array<std::string_view, N>& boxes, bool usable) {
  for (std::string_view b : boxes) SetUsable(form, std::string(b), usable);
}

double Cut(double x) { return CutTo(x, 100); }

}  // namespace

std::vector<BoxValue> ProposeSlots(const LaminationInput& in, StatorSlotShape stator,
                                   RotorSlotShape rotor, RotorSlotOpening opening,
                                   LaminationWork& w) {
  std::vector<BoxValue> out;
  // a working value that is also a proposal, written as it is stored
  const auto put = [&out](const char* box, Single& target, auto&& compute) {
    if (Step(target, compute)) out.push_back({box, target});
  };
  // a working value kept uncut and written cut
  const auto putCut = [&out](const char* box, Single& target, auto&& compute) {
    if (Step(target, compute)) out.push_back({box, static_cast<Single>(Cut(target))});
  };
  const double S1 = in.S1, p = in.p, S2 = in.S2, Di1 = in.Di1;

  // derived values
  w.D1x = in.D1x == 0 ? in.D1 : in.D1x;
  Step(w.D1ef, [&] { return (2.0 * in.D1 + w.D1x) / 3; });
  Step(w.D2, [&] { return Di1 - 2.0 * in.g; });
  Step(w.theta, [&] { return Div(kPi, S1); });
  Step(w.bt1, [&] { return Div((0.085 * p + 0.83 + (0.0195 * p + 0.0276) * Di1) * Di1, S1); });
  Step(w.hj1, [&] { return Div(S1 * w.bt1, kPi * p); });
  const double sinT = std::sin(w.theta), cosT = std::cos(w.theta);

  // stator slot
  put("TxtW10", w.W10, [&] {
    const double x = Cut(0.131 - 0.0023 * S1 + 0.0175 * Di1);
    return x < 0.2 ? 0.2 : x;
  });
  put("Txtd10", w.d10, [] { return 0.07; });
  put("Txtd11", w.d11, [] { return 0.09; });
  if (stator == StatorSlotShape::FlatBottom) {
    put("TxtW11", w.W11, [&] { return Cut(Div(kPi * (Di1 + 2.0 * (w.d10 + w.d11)), S1) - w.bt1); });
    put("Txtd14", w.d14, [&] { return Cut((w.D1ef - Di1) / 2 - (w.d10 + w.d11 + w.hj1)); });
    put("TxtW13", w.W13, [&] { return Cut(w.W11 + 2.0 * w.d14 * std::tan(w.theta)); });
  } else {
    Step(w.c, [&] { return (Di1 * sinT - w.bt1) / 2; });
    Step(w.h, [&] { return (w.D1ef - Di1) / 2 - w.hj1; });
    Step(w.H, [&] { return Div(w.h * (1 + sinT) + 0.2 * w.c, 1 + 0.8 * sinT); });
    put("TxtR13", w.R13, [&] { return Int(Div(100 * (w.c + w.h * sinT), 1 + 0.8 * sinT)) / 100; });
    put("Txtd14", w.d14, [&] { return Cut(w.H - (w.d10 + w.d11 + w.R13)); });
    put("TxtW11", w.W11, [&] { return Cut(Div(2 * (w.R13 - w.d14 * sinT), cosT)); });
  }

  // rotor slot
  const bool closed = opening == RotorSlotOpening::Closed;
  w.W20 = closed ? 0.0f : 0.08f;
  w.d20 = closed ? 0.02f : 0.09f;
  Step(w.k, [&] { return 0.97 - 0.02 * p; });
  Step(w.bt2, [&] { return Div(w.k * S1 * w.bt1, S2); });
  Step(w.hj2, [&] { return w.k * w.hj1; });
  w.Di2 = in.p == 2 ? in.Di2 / 2 : in.Di2;
  Step(w.h2, [&] { return (w.D2 - w.Di2) / 2 - w.hj2; });
  // the width of the slot pitch at the top of the slot body, less the rotor tooth
  const auto pitchLessTooth = [&](double depth) {
    return Div(kPi * (w.D2 - 2 * depth), S2) - w.bt2;
  };
  switch (rotor) {
    case RotorSlotShape::Round:
      out.push_back({"TxtW20yx", w.W20});
      out.push_back({"Txtd20yx", w.d20});
      put("Txtr21yx", w.r21, [&] {
        return Int(Div(100 * (kPi * (w.D2 - 2.0 * w.d20) - S2 * w.bt2), 2 * (S2 + kPi))) / 100;
      });
      break;
    case RotorSlotShape::Pear:
      out.push_back({"TxtW20lx", w.W20});
      out.push_back({"Txtd20lx", w.d20});
      putCut("Txtr21lx", w.r21,
             [&] { return Div(kPi * (w.D2 - 2.0 * w.d20) - S2 * w.bt2, 2 * (S2 + kPi)); });
      putCut("Txtd24lx", w.d24, [&] { return w.h2 - w.d20 - 1.75 * w.r21; });
      putCut("Txtr23lx", w.r23, [&] { return pitchLessTooth(w.d20 + w.r21 + w.d24) / 2; });
      break;
    case RotorSlotShape::FlatBottom:
      out.push_back({"TxtW20pd", w.W20});
      out.push_back({"Txtd20pd", w.d20});
      // the upper part is as high as the d21 written, so that d20 + d21 + d24 and W23 agree
      // with the depths handed to the wizard
      put("Txtd21pd", w.d21, [&] { return Cut(1.5 * w.d20); });
      putCut("Txtd24pd", w.d24, [&] { return w.h2 - w.d20 - 1.75 * w.d21; });
      putCut("TxtW21pd", w.W21, [&] { return pitchLessTooth(w.d20); });
      putCut("TxtW23pd", w.W23, [&] { return pitchLessTooth(w.d20 + w.d21 + w.d24); });
      break;
  }
  return out;
}

LaminationForm::LaminationForm(ToolForms& tools) : tools_(tools) {
  Add(ToolBox("TxtS1", "定子槽数S1 =", I, kPageInput));
  Add(ToolBox("TxtDi1", "定子内径Di1=", D, kPageInput));
  Add(ToolBox("Txtp", "电机极数 p=", I, kPageInput)).toolTip = "应输入偶数";
  Add(ToolBox("TxtD1", "定子外径 D1=", D, kPageInput));
  Add(ToolBox("TxtD1x", "X向尺寸D1x=", D, kPageInput));
  Add(ToolBox("Txtg", "气隙宽度 g =", D, kPageInput));
  Add(ToolBox("TxtS2", "转子槽数S2 =", I, kPageInput));
  Add(ToolBox("TxtDi2", "转子内径Di2=", D, kPageInput));
  Add(ToolButton(LaminationControl("Confirm"), "确 定", kPageInput));

  AddOptionGroup(kGroupStator, kStatorSlotShapes, kPageSlots);
  for (std::string_view b : kStatorBoxes) {
    std::string name(b);
    Add(ToolBox(name, name.substr(3) + " =", D, kPageSlots));
  }
  AddOptionGroup(kGroupRotor, kRotorSlotShapes, kPageSlots);
  AddOptionGroup(kGroupOpening, kRotorSlotOpenings, kPageSlots);
  const auto addRotor = [this](auto& boxes) {
    for (std::string_view b : boxes) {
      std::string name(b);
      Add(ToolBox(name, name.substr(3, 3) + "=", D, kPageSlots));
    }
  };
  addRotor(kPearRotorBoxes);
  addRotor(kFlatRotorBoxes);
  addRotor(kRoundRotorBoxes);
  Add(ToolButton(LaminationControl("HandOver"), "试算绕组"));

  OnChange(LaminationControl("Confirm"), [this] { CanOK(); });
  OnChange(LaminationControl("HandOver"), [this] { HandOver(); });
  for (const EnumOption& o : kStatorSlotShapes) OnChange(std::string(o.option), [this] { ShowStatorShape(); });
  for (const EnumOption& o : kRotorSlotShapes) OnChange(std::string(o.option), [this] { ShowRotorShape(); });

  Select(std::string(kStatorSlotShapes[0].option));
  Select(std::string(kRotorSlotShapes[0].option));
  Select(std::string(kRotorSlotOpenings[0].option));
}

void LaminationForm::ShowStatorShape() {
  const bool pear = statorSlot() == StatorSlotShape::Pear;
  SetUsable(*this, "TxtR13", pear);
  SetUsable(*this, "TxtW13", !pear);
}

void LaminationForm::ShowRotorShape() {
  const RotorSlotShape shape = rotorSlot();
  SetUsable(*this, kPearRotorBoxes, shape == RotorSlotShape::Pear);
  SetUsable(*this, kFlatRotorBoxes, shape == RotorSlotShape::FlatBottom);
  SetUsable(*this, kRoundRotorBoxes, shape == RotorSlotShape::Round);
}

KeyDecision LaminationForm::Key(const std::string& control, char32_t ch) const {
  if (control == "TxtD1x" && ch == kKeyEnter) return {false, true};  // D1x may stay empty
  return ToolKey(*this, control, ch);
}

std::optional<LaminationInput> LaminationForm::CheckInputs() {
  LaminationInput in;
  Host& host = tools_.ctx.host;
  // a text that is no number is refused as such, under the error name of its box
  const auto refuse = [&](const Check& c) {
    if (TextsAreNumbers(host, WindowId::Sheet, *this, {{c.box, c.name}}, c.title))
      RefuseBox(host, WindowId::Sheet, *this, c.box, c.message, c.title);
    return std::nullopt;
  };
  // a count: refused when it reads 0 or cannot be held in 16 bits
  const auto count = [&](const Check& c, Integer& target) {
    const std::optional<Integer> v = IntegerValue(c.box);
    if (!v || *v == 0) return false;
    target = *v;
    return true;
  };
  // a length: refused when it reads 0 (when asked) or cannot be held in single precision, or is
  // no number
  const auto length = [&](const Check& c, Single& target, bool zeroRefused = true) {
    if (Reading(c.box).kind == BoxText::NotANumber) return false;
    const std::optional<Single> v = ReadSingle(Text(c.box));
    if (!v || (zeroRefused && *v == 0)) return false;
    target = *v;
    return true;
  };
  if (!count(kCheckS1, in.S1)) return refuse(kCheckS1);
  if (!length(kCheckDi1, in.Di1)) return refuse(kCheckDi1);
  if (!count(kCheckP, in.p) || in.p % 2 != 0) return refuse(kCheckP);
  // Every pole takes a slot of the main and one of the auxiliary winding: at least two stator
  // slots per pole (a winding of fewer has no coil to lay).
  if (in.p > 0 && in.S1 > 0 && 2 * int(in.p) > int(in.S1)) {
    RefuseBox(host, WindowId::Sheet, *this, kCheckP.box,
              "p应不大于S1/2（每极至少2个定子槽），现在p为" + PlainText(in.p) + "，S1为" +
                  PlainText(in.S1) + "，请重新输入",
              kCheckP.title);
    return std::nullopt;
  }
  if (!length(kCheckD1, in.D1)) return refuse(kCheckD1);
  if (!length(kCheckD1x, in.D1x, false)) return refuse(kCheckD1x);
  if (!length(kCheckG, in.g) || in.g > 0.3f) return refuse(kCheckG);
  if (!count(kCheckS2, in.S2)) return refuse(kCheckS2);
  if (!length(kCheckDi2, in.Di2)) return refuse(kCheckDi2);
  return in;
}

std::optional<LaminationProposal> LaminationForm::Propose() {
  const std::optional<LaminationInput> in = CheckInputs();
  if (!in) return std::nullopt;
  LaminationProposal p{work_, {}};  // a step that fails keeps the working value it had
  p.values = ProposeSlots(*in, statorSlot(), rotorSlot(), opening(), p.work);
  if (const std::optional<Refusal> r = ImpossibleLamination(*this, *in, p)) {
    RefuseBox(tools_.ctx.host, WindowId::Sheet, *this, r->box, r->message, r->title);
    return std::nullopt;
  }
  return p;
}

void LaminationForm::CanOK() {
  const std::optional<LaminationProposal> p = Propose();
  if (!p) {
    // The proposals for the dimensions before are not proposals for these: they go (a value
    // typed over one stays).
    proposals_.TakeBackAll(*this);
    return;
  }
  const StatorSlotShape stator = statorSlot();
  const RotorSlotShape rotor = rotorSlot();
  // A proposal that cannot be formed (an overflow) shows no proposal of the dimensions before.
  // The boxes of the shapes not selected keep their text.
  const std::string_view otherStator = stator == StatorSlotShape::Pear ? "TxtW13" : "TxtR13";
  const auto takeBack = [&](const auto& boxes) {
    for (std::string_view box : boxes)
      if (box != otherStator) proposals_.TakeBack(*this, std::string(box));
  };
  takeBack(kStatorBoxes);
  takeBack(RotorBoxesOf(rotor));
  proposals_.Forget();
  work_ = p->work;
  for (const BoxValue& v : p->values) proposals_.Write(*this, v.box, PlainText(v.value));
  ChoosePage(kPageSlots);  // the page the proposals are on
}

void LaminationForm::HandOver() {
  // Everything that the hand-over refuses is tested before anything is copied: a refused
  // hand-over leaves the wizard as it was (not even created), so the designer's own motor in it
  // is never half overwritten. First the dimensions as "确 定" checks them: the hand-over takes
  // none that it refuses, whatever the slot boxes hold.
  if (!Propose()) return;
  const bool flatStator = statorSlot() == StatorSlotShape::FlatBottom;
  const std::string_view statorBox = flatStator ? "TxtW13" : "TxtR13";
  const RotorSlotShape rotor = rotorSlot();
  // The slot boxes copied after the dimensions hold a number each (or nothing, which the
  // wizard's checks then ask for).
  std::vector<std::string_view> slotBoxes(kHandedStatorBoxes.begin(), kHandedStatorBoxes.end());
  slotBoxes.push_back(statorBox);
  for (std::string_view box : RotorBoxesOf(rotor)) slotBoxes.push_back(box);
  DesignContext& ctx = tools_.ctx;
  for (std::string_view box : slotBoxes) {
    const std::string control(box), name = SlotName(box);
    if (!TextsAreNumbers(ctx.host, WindowId::Sheet, *this, {{control.c_str(), name.c_str()}}, ""))
      return;
  }
  // The narrowest slot a winding goes into (the stator's bottom) and a bar is cast in (the
  // rotor's bottom), cm; a round rotor slot is not tested.
  struct Least {
    const char* box;
    double threshold;
  };
  std::vector<Least> tests{flatStator ? Least{"TxtW13", 0.1} : Least{"TxtR13", 0.05}};
  if (rotor == RotorSlotShape::Pear) tests.push_back({"Txtr23lx", 0.05});
  if (rotor == RotorSlotShape::FlatBottom) tests.push_back({"TxtW23pd", 0.1});
  for (const Least& t : tests) {
    if (Number(t.box) >= t.threshold) continue;
    // the system's refusal, then the box and its limit; the focus goes into that box
    ctx.host.Message(std::string(kUnreasonable) + SlotName(t.box) + "应不小于" +
                         PlainText(t.threshold) + "cm，现在为" + TypedText(Text(t.box)),
                     "", MsgIcon::None, MsgButtons::Ok);
    ctx.host.ShowPage(WindowId::Sheet, kPageSlots, t.box, true);
    return;
  }

  // The wizard is re-read for every write: its own behaviours run on each one.
  const auto copy = [&](std::string_view box) {
    const std::string name(box);
    EnsureDesignInput(ctx).SetText(name, Text(name));
  };
  for (std::string_view box : kHandedDimensions) copy(box);
  for (std::string_view box : kHandedStatorBoxes) copy(box);
  EnsureDesignInput(ctx).Select(flatStator ? StatorSlotShape::FlatBottom : StatorSlotShape::Pear);
  copy(statorBox);
  EnsureDesignInput(ctx).Select(rotor);
  for (std::string_view box : RotorBoxesOf(rotor)) copy(box);
  ctx.host.ShowWindow(WindowId::InData);
  ctx.host.HideWindow(WindowId::Sheet);
}

}  // namespace veltrano
