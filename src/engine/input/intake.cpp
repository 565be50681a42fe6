#include "engine/input/intake.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/forms/winding_defaults.h"
#include "engine/input/geometry.h"
#include "engine/input/motor_start.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

constexpr int kP1 = DesignInput::kPageRated;
constexpr int kP2 = DesignInput::kPageMain;
constexpr int kP3 = DesignInput::kPageSlots;

// Every conductor is laid into a stator slot through its opening: an opening narrower than
// 0.5 mm lets no winding wire with its enamel through (and makes the slot's leakage grow without
// bound as it closes).
constexpr Single kNarrowestStatorOpening = 0.05f;  // cm

// One check of the intake: its message (null for the checks whose message shows the value,
// ValueCheckMessage), the wizard page and box of its field, whether the box's text is selected
// once the focus is in it, and the field's name in the message that refuses a typed number
// outside its range or a text that is no number.
struct IntakeCheck {
  const char* message;
  int page;
  const char* control;
  bool select;
  const char* name;
};

// The checks by number (index 0 unused).
const std::array<IntakeCheck, 40> kChecks{{
    {"", kP1, "", false, ""},
    {"电压未输入，请输入", kP1, WizardField("U"), false, "电压U"},
    {"频率未输入，请输入", kP1, WizardField("f"), false, "频率f"},
    {"极数输入错误,应输入偶数,请重新输入", kP1, WizardField("p"), true, "极数p"},
    {"极数未输入,应输入偶数,请输入", kP1, WizardField("p"), false, "极数p"},
    {"额定点指标值 输入错误，请重新输入", kP1, WizardField("MarketRating"), true, "额定点指标值"},
    {nullptr, kP1, WizardField("Eta"), true, "效率"},  // ValueCheckMessage
    {nullptr, kP1, WizardField("CosPhi"), true, "功率因数"},
    {"定子直径输入错误或没有输入,请重新输入", kP2, WizardField("D1"), true, "定子直径D1"},
    {"定子内径输入错误或没有输入，请重新输入", kP2, WizardField("Di1"), true, "定子内径Di1"},
    {nullptr, kP2, WizardField("g"), true, "气隙g"},
    {"转子内径输入错误或没有输入，请重新输入", kP2, WizardField("Di2"), true, "转子内径Di2"},
    {"定子槽数输入错误或没有输入，请重新输入", kP2, WizardField("S1"), true, "定子槽数S1"},
    {"转子槽数输入错误或没有输入，请重新输入", kP2, WizardField("S2"), true, "转子槽数S2"},
    {"定子叠长输入错误或没有输入，请重新输入", kP2, WizardField("L1"), true, "定子叠长L1"},
    {"转子叠长输入错误或没有输入，请重新输入", kP2, WizardField("L2"), true, "转子叠长L2"},
    {"材料只能在列表中选择", kP2, WizardField("SteelGrade"), false, "硅钢片材料"},
    {"定子槽形尺寸W10没有输入，请输入", kP3, WizardField("W10"), false, "定子槽形尺寸W10"},
    {"定子槽形尺寸W11没有输入，请输入", kP3, WizardField("W11"), false, "定子槽形尺寸W11"},
    {"定子槽形尺寸R13没有输入，请输入", kP3, WizardField("R13"), false, "定子槽形尺寸R13"},
    {"定子槽形尺寸W13没有输入，请输入", kP3, WizardField("W13"), false, "定子槽形尺寸W13"},
    {"定子槽形尺寸d10没有输入，请输入", kP3, WizardField("d10"), false, "定子槽形尺寸d10"},
    {"定子槽形尺寸d11没有输入，请输入", kP3, WizardField("d11"), false, "定子槽形尺寸d11"},
    {"定子槽形尺寸d14没有输入，请输入", kP3, WizardField("d14"), false, "定子槽形尺寸d14"},
    {"转子槽形尺寸r21没有输入，请输入", kP3, WizardField("r21lx"), false, "转子槽形尺寸r21"},
    {"转子槽形尺寸r23没有输入，请输入", kP3, WizardField("r23lx"), false, "转子槽形尺寸r23"},
    {"转子槽形尺寸d20没有输入，请输入", kP3, WizardField("d20lx"), false, "转子槽形尺寸d20"},
    {"转子槽形尺寸d24没有输入，请输入", kP3, WizardField("d24lx"), false, "转子槽形尺寸d24"},
    {"转子槽形尺寸w21没有输入，请输入", kP3, WizardField("W21pd"), false, "转子槽形尺寸w21"},
    {"转子槽形尺寸w23没有输入，请输入", kP3, WizardField("W23pd"), false, "转子槽形尺寸w23"},
    {"转子槽形尺寸d20没有输入，请输入", kP3, WizardField("d20pd"), false, "转子槽形尺寸d20"},
    {"转子槽形尺寸d21没有输入，请输入", kP3, WizardField("d21pd"), false, "转子槽形尺寸d21"},
    {"转子槽形尺寸d24没有输入，请输入", kP3, WizardField("d24pd"), false, "转子槽形尺寸d24"},
    {"转子槽形尺寸d20没有输入，请输入", kP3, WizardField("d20yx"), false, "转子槽形尺寸d20"},
    {"转子槽形尺寸r21没有输入，请输入", kP3, WizardField("r21yx"), false, "转子槽形尺寸r21"},
    {"端环内径Dri没有输入，请输入", kP2, WizardField("Dri"), false, "端环内径Dri"},
    {"端环外径Dre没有输入，请输入", kP2, WizardField("Dre"), false, "端环外径Dre"},
    {"端环厚度lr没有输入，请输入", kP2, WizardField("lr"), false, "端环厚度lr"},
    {"端环宽度hr没有输入，请输入", kP2, WizardField("hr"), false, "端环宽度hr"},
    {"转子斜槽宽度SK没有输入，请输入\r"
     "单位为厘米，如习惯上以斜n个转子槽，可近似换算：斜槽n / 转子槽Q2 * 转子外圆周长",
     kP2, WizardField("SK"), false, "转子斜槽宽度SK"},
}};

// The range without its unit, as the messages of the efficiency, the power factor and the air gap
// say it ("在15到90之间").
ValueRange Unitless(ValueRange r) {
  r.unit = "";
  return r;
}

// The checks whose message ends with the value typed (6, 7 and 10): the range they accept,
// as the check applies it, and the value after "现在…为".
std::string ValueCheckMessage(int n) {
  switch (n) {
    case 6:
      return "效率输入错误或没有输入,请输入" + RangeText(Unitless(kSpecifiedEfficiency)) +
             "的数,请重新输入！现在效率为";
    case 7:
      return "功率因数输入错误或没有输入,应输入" + RangeText(Unitless(kSpecifiedPowerFactor)) +
             "的数据,请重新输入！现在功率因数为";
    case 10:
      return "气隙尺寸输入错误或没有输入，请输入" + RangeText(Unitless(kAirGap)) +
             "的数,请重新输入！现在为";
    default:
      return {};
  }
}

std::string CheckMessage(int n) {
  const IntakeCheck& c = kChecks[static_cast<std::size_t>(n)];
  return c.message ? std::string(c.message) : ValueCheckMessage(n);
}

// A number box the intake reads: its check (0 for none), or its name and page.
struct ReadBoxOf {
  const char* control;
  int check = 0;
  const char* name = nullptr;
  int page = kP2;
};

class Intake {
 public:
  explicit Intake(DesignContext& ctx) : ctx_(ctx), in_(EnsureDesignInput(ctx)), s_(ctx.state) {}

  bool Run();

 private:
  // Refuses the field of check n: the wizard turns to its page, the warning shows the check's
  // message (with `tail` after it), then the focus goes into the field. Always false.
  bool Refuse(int n, const std::string& tail = {}) {
    const IntakeCheck& c = kChecks[static_cast<std::size_t>(n)];
    return Refuse(CheckMessage(n) + tail, c.page, c.control, c.select);
  }
  bool Refuse(const std::string& message, int page, const char* control, bool select) {
    in_.ChoosePage(page);
    ctx_.host.Message(message, kIntakeWarningTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    ctx_.host.ShowPage(WindowId::InData, page, control, select);
    return false;
  }
  // Refuses a value that describes no motor (the checks above let it through): the message
  // names the quantity and asks for it again; the field's text is selected for retyping.
  bool RefuseImpossible(const std::string& message, int page, const char* control) {
    return Refuse(message + "，请重新输入", page, control, true);
  }
  // Refuses the number in `control` as lying outside `range`: the message names the field, the
  // range (`why` says what an end of it stands for) and the value typed.
  bool RefuseOutOfRange(std::string_view name, const ValueRange& range, int page,
                        const char* control, std::string_view why = {}) {
    return Refuse(OutOfRangeMessage(name, range, in_.Text(control), why), page, control, true);
  }
  // Refuses the field of check n, whose own message says that nothing was entered: that message
  // when its box is empty, else the range it accepts and the number typed (a typed 0 or a number
  // too large to hold was entered).
  bool RefuseTyped(int n, const ValueRange& range) {
    const IntakeCheck& c = kChecks[static_cast<std::size_t>(n)];
    if (in_.Reading(c.control).kind == BoxText::Empty) return Refuse(n);
    return RefuseOutOfRange(c.name, range, c.page, c.control);
  }
  // The tail of a check's message that shows the value: the text as typed (a per cent as the per
  // cent typed).
  std::string Shown(const char* control) { return TypedText(in_.Text(control)); }
  // Before anything is computed or printed: every number box that the intake reads holds a
  // number or nothing.
  bool TextsAreNumbers();
  // A tooth narrower than nothing at one end of its slot body: the slots overlap there. The
  // box of the slot width at the narrower end is to be corrected (or the slot count).
  bool ToothLeft(const ToothEnds& ends, const char* part, const char* topBox, const char* topName,
                 const char* bottomBox, const char* bottomName) {
    const bool topNarrower = ends.top <= ends.bottom;
    const Single width = topNarrower ? ends.top : ends.bottom;
    if (width > 0.0f) return true;
    return Refuse(std::string(part) + "齿宽不大于0（槽形尺寸" +
                      (topNarrower ? topName : bottomName) + "太大或" + part +
                      "槽数太多），请重新输入！现在齿宽为" + PlainText(width),
                  kP3, topNarrower ? topBox : bottomBox, true);
  }
  // A yoke of no height: the slots reach through the lamination (or the lamination is too
  // narrow for them: `otherCause`).
  bool YokeLeft(Single height, const char* part, const char* depthBox, const char* depthName,
                const char* otherCause) {
    if (height > 0.0f) return true;
    return Refuse(std::string(part) + "轭高不大于0（槽形尺寸" + depthName + "太大或" + otherCause +
                      "），请重新输入！现在轭高为" + PlainText(height),
                  kP3, depthBox, true);
  }
  // A stator slot whose body is shallower than the allowance at its top and its lining leaves no
  // room for conductors: the winding cannot be sized from it.
  bool StatorSlotHoldsConductors() {
    if (s_.Aslot > 0.0f) return true;
    return Refuse("定子槽内没有放置导线的面积（槽形尺寸d14太小），请重新输入！现在面积为" +
                      PlainText(s_.Aslot) + "平方毫米",
                  kP3, WizardField("d14"), true);
  }
  // A slot opening at least as wide as the slot pitch leaves no tooth tip between the slots.
  bool OpeningLeavesTooth(Single opening, Single pitch, const char* quantity, const char* control) {
    if (opening < pitch) return true;
    return RefuseImpossible(std::string(quantity) + "应小于齿距" + PlainText(pitch) + "cm",
                            kP3, control);
  }

  // An integer box: false when its number cannot be held in 16 bits (the target keeps its
  // value), else the target takes it.
  bool ReadInt(const char* box, Integer& target) {
    std::optional<Integer> v = in_.IntegerValue(box);
    if (!v) return false;
    target = *v;
    return true;
  }
  // A decimal box held as a Single: false when the number overflows or a Single cannot hold
  // it (the target keeps its value), else the target takes it.
  bool ReadSingle(const char* box, Single& target) {
    bool overflow = false;
    const double v = ReadBoxNumber(in_.Text(box), &overflow);
    return !overflow && Fits(target, v);
  }
  // A box that no check guards for the present shape: an unholdable number reads as 0.
  void ReadSingleOr0(const char* box, Single& target) {
    if (!ReadSingle(box, target)) target = 0.0f;
  }
  // A size of the slots or the end ring, the field of check n: held, and within the sizes of a
  // lamination (above 0, at most kLaminationSize); else refused.
  bool Size(int n, Single& target) {
    const char* box = kChecks[static_cast<std::size_t>(n)].control;
    if (ReadSingle(box, target) && kLaminationSize.Holds(target)) return true;
    return RefuseTyped(n, kLaminationSize);
  }
  // A length of the lamination that its own check (n) has found above 0: at most
  // kLaminationSize.
  bool NotTooLong(int n, Single value) {
    if (kLaminationSize.Holds(value)) return true;
    const IntakeCheck& c = kChecks[static_cast<std::size_t>(n)];
    return RefuseOutOfRange(c.name, kLaminationSize, c.page, c.control);
  }
  // A size across the flats (D1x, D1y): a number that can be held, at most kFlatSize.
  bool FlatSize(const char* box, const char* name) {
    bool overflow = false;
    const double v = ReadBoxNumber(in_.Text(box), &overflow);
    if (!overflow && kFlatSize.Holds(v)) return true;
    return RefuseOutOfRange(name, kFlatSize, kP2, box, "（0为圆形冲片）");
  }
  // A box whose empty text (or 0) stands for a default: empty, or a number that can be held, 0
  // or within `range`. A text without a number ("-inf") would be read as 0 and replaced.
  bool ZeroOrWithin(const char* box, const char* name, const ValueRange& range) {
    const BoxReading r = in_.Reading(box);
    if (r.kind == BoxText::Empty) return true;
    if (r.IsNumber() && (r.value == 0.0 || range.Holds(r.value))) return true;
    return RefuseOutOfRange(name, range, kP2, box, "（0为默认值）");
  }

  // The rotor slot opening W20 (never required: 0 is a closed slot) is a width a Single holds,
  // not negative, and leaves a tooth tip.
  bool RotorOpening(const char* box) {
    if (!ReadSingle(box, s_.W20) || s_.W20 < 0.0f)
      return RefuseOutOfRange("转子槽形尺寸W20", ValueRange{0, s_.t2, true, false, "cm"}, kP3, box,
                              "（0为闭口槽）");
    return OpeningLeavesTooth(s_.W20, s_.t2, "转子槽口宽W20", box);
  }
  // The teeth and the yoke that the slots leave, after their derivation.
  bool StatorTeethAndYoke();
  bool RotorTeethAndYoke();

  bool RatedData();
  bool RatedOutput();
  bool MainDimensions();
  bool StatorSlot();
  bool RotorSlot();
  bool EndRingAndSkew();
  bool StackingFactor();
  bool MaterialConstants();
  void WriteDefaults();

  DesignContext& ctx_;
  DesignInput& in_;
  DesignState& s_;
};

// Steps 1 to 8: model text, supply, poles, rating, efficiency, power factor, rated output.
bool Intake::RatedData() {
  const std::string& model = in_.Text(WizardField("MotorModel"));
  s_.MotorModel = model.empty() ? std::string("(型号未定)") : model;

  if (!ReadInt(WizardField("U"), s_.U) || !kSupplyVoltage.Holds(s_.U))
    return RefuseTyped(1, kSupplyVoltage);
  if (!ReadInt(WizardField("f"), s_.f) || !kSupplyFrequency.Holds(s_.f))
    return RefuseTyped(2, kSupplyFrequency);
  const bool pHeld = ReadInt(WizardField("p"), s_.p);
  if (pHeld && s_.p != 0 && (s_.p % 2 != 0 || s_.p < 0)) return Refuse(3);
  if (!pHeld || !kPoleCount.Holds(s_.p)) return RefuseTyped(4, kPoleCount);

  bool overflow = false;
  const double rating = ReadBoxNumber(in_.Text(WizardField("MarketRating")), &overflow);
  Single ratingHeld = 0.0f;
  if (overflow || !Fits(ratingHeld, rating) || rating <= 0.0) return Refuse(5);

  // The efficiency is typed in per cent and held as a fraction; the bounds are compared in
  // single precision so that 15 and 90 themselves pass.
  const double eta = ReadBoxNumber(in_.Text(WizardField("Eta")), &overflow) / 100.0;
  const bool etaHeld = !overflow && Fits(s_.Effn, eta);
  const ValueRange fraction{kSpecifiedEfficiency.low / 100.0, kSpecifiedEfficiency.high / 100.0};
  if (!etaHeld || !fraction.HoldsSingle(s_.Effn)) return Refuse(6, Shown(WizardField("Eta")));

  const double cosPhi = ReadBoxNumber(in_.Text(WizardField("CosPhi")), &overflow);
  const bool cosHeld = !overflow && Fits(s_.CosPhi, cosPhi);
  if (!cosHeld || !kSpecifiedPowerFactor.HoldsSingle(s_.CosPhi))
    return Refuse(7, Shown(WizardField("CosPhi")));

  // Rated output power from the rating as the market states it: an input current (A) through
  // the supply voltage, the power factor and the efficiency; an input power (W) through the
  // efficiency; otherwise the output power itself.
  switch (in_.market()) {
    case MarketStandard::NorthAmerica:
    case MarketStandard::Japan:
      in_.SetText(WizardField("P2n"),
                  PlainText(Int(rating * static_cast<double>(s_.U) *
                                    static_cast<double>(s_.CosPhi) * static_cast<double>(s_.Effn) +
                                0.5)));
      break;
    case MarketStandard::Europe:
      in_.SetText(WizardField("P2n"), PlainText(Int(rating * static_cast<double>(s_.Effn) + 0.5)));
      break;
    default:  // the rating as the calculation reads it ("2,5" as "2.5")
      in_.SetText(WizardField("P2n"), NumberText(in_.Text(WizardField("MarketRating"))));
      break;
  }
  if (!ReadSingle(WizardField("P2n"), s_.P2n)) return Refuse(5);
  return RatedOutput();
}

// The rated output that the rating gives lies in the range of the motors this program designs:
// at least a whole watt (the calculation takes it in whole watts, and checks the mechanical loss
// against it) and no more than the largest. The rating's box is to be corrected; the message
// gives what it was converted to when the market states an input.
bool Intake::RatedOutput() {
  if (kRatedOutput.Holds(s_.P2n)) return true;
  const char* box = WizardField("MarketRating");
  const MarketStandard market = in_.market();
  if (market != MarketStandard::NorthAmerica && market != MarketStandard::Japan &&
      market != MarketStandard::Europe)
    return RefuseOutOfRange("额定点指标值（输出功率）", kRatedOutput, kP1, box);
  const bool current = market != MarketStandard::Europe;
  return Refuse(std::string(current ? "额定点指标值（输入电流）" : "额定点指标值（输入功率）") +
                    TypedText(in_.Text(box)) + (current ? "A" : "W") + "折合额定输出功率" +
                    PlainText(s_.P2n) + "W，额定输出功率应" + RangeText(kRatedOutput) +
                    "，请重新输入",
                kP1, box, true);
}

// Steps 9 to 15: outer diameter, bore, air gap (then the head of the input block), rotor inner
// diameter, slot counts, stack lengths, steel grade, pitches.
bool Intake::MainDimensions() {
  if (!ReadSingle(WizardField("D1"), s_.D1) || s_.D1 <= 0.0f) return Refuse(8);
  if (!NotTooLong(8, s_.D1)) return false;
  if (!FlatSize(WizardField("D1x"), "X向尺寸D1x") || !FlatSize(WizardField("D1y"), "Y向尺寸D1y"))
    return false;
  DeriveOuterDiameter(ctx_);
  if (!ReadSingle(WizardField("Di1"), s_.Di1) || s_.Di1 <= 0.0f) return Refuse(9);
  if (s_.D1 <= s_.Di1) return RefuseImpossible("定子直径应大于定子内径", kP2, WizardField("D1"));
  if (!ReadSingle(WizardField("g"), s_.g) || !kAirGap.HoldsSingle(s_.g))
    return Refuse(10, Shown(WizardField("g")));
  DeriveRotorOuterDiameter(ctx_);
  // A typed rotor inner diameter that cannot be held is refused before the block starts, as
  // the block line would have nothing to show for it.
  if (!ReadSingle(WizardField("Di2"), s_.Di2)) return Refuse(11);

  InputBlockHead(ctx_);

  // A two-pole rotor's yoke carries its flux round the shaft: only a third of the hole counts.
  const Single typedDi2 = s_.Di2;
  if (s_.p == 2) Step(s_.Di2, [&] { return static_cast<double>(s_.Di2) / 3.0; });
  if (s_.Di2 <= 0.0f) return Refuse(11);
  // The shaft hole itself, as typed, lies inside the rotor (D2 = Di1 - 2 g).
  if (typedDi2 >= s_.D2)
    return RefuseImpossible(
        "转子内径应小于转子外径" + PlainText(s_.D2) + "cm（定子内径减两倍气隙）", kP2,
        WizardField("Di2"));

  if (!ReadInt(WizardField("S1"), s_.S1) || s_.S1 <= 0) return Refuse(12);
  if (!ReadInt(WizardField("S2"), s_.S2) || s_.S2 <= 0) return Refuse(13);
  if (!ReadSingle(WizardField("L1"), s_.L1) || s_.L1 <= 0.0f) return Refuse(14);
  if (!NotTooLong(14, s_.L1)) return false;
  if (!ReadSingle(WizardField("L2"), s_.L2) || s_.L2 <= 0.0f) return Refuse(15);
  if (!NotTooLong(15, s_.L2)) return false;

  if (!SteelLossFigure(in_.steelGrade())) return Refuse(16);
  return true;
}

// Step 16: the stator slot; R13 and W13 are read for both shapes, each checked for its own.
bool Intake::StatorSlot() {
  const bool pear = in_.statorSlot() == StatorSlotShape::Pear;
  // The opening takes a wire through it and leaves a tooth tip.
  if (!ReadSingle(WizardField("W10"), s_.W10) || s_.W10 <= 0.0f)
    return RefuseTyped(17, ValueRange{kNarrowestStatorOpening, s_.t1, true, false, "cm"});
  if (!OpeningLeavesTooth(s_.W10, s_.t1, "定子槽口宽W10", WizardField("W10"))) return false;
  if (s_.W10 < kNarrowestStatorOpening)
    return RefuseImpossible("定子槽口宽W10应不小于" + PlainText(kNarrowestStatorOpening) + "cm",
                            kP3, WizardField("W10"));
  if (!Size(18, s_.W11)) return false;
  if (pear) {
    if (!Size(19, s_.R13)) return false;
    ReadSingleOr0(WizardField("W13"), s_.W13);
  } else {
    ReadSingleOr0(WizardField("R13"), s_.R13);
    if (!Size(20, s_.W13)) return false;
  }
  if (!Size(21, s_.d10) || !Size(22, s_.d11) || !Size(23, s_.d14)) return false;
  if (pear) Step(s_.W13, [&] { return 2.0 * static_cast<double>(s_.R13); });
  return true;
}

// Step 17: the rotor slot of the selected shape; the other shapes' boxes are not read. The
// opening W20 is not required: 0 is a closed slot.
bool Intake::RotorSlot() {
  switch (in_.rotorSlot()) {
    case RotorSlotShape::Pear:
      if (!RotorOpening(WizardField("W20lx"))) return false;
      if (!Size(24, s_.R21) || !Size(25, s_.R23) || !Size(26, s_.d20) || !Size(27, s_.d24))
        return false;
      Step(s_.W21, [&] { return 2.0 * static_cast<double>(s_.R21); });
      Step(s_.W23, [&] { return 2.0 * static_cast<double>(s_.R23); });
      s_.d21 = s_.R21;
      break;
    case RotorSlotShape::FlatBottom:
      if (!RotorOpening(WizardField("W20pd"))) return false;
      if (!Size(28, s_.W21) || !Size(29, s_.W23) || !Size(30, s_.d20) || !Size(31, s_.d21) ||
          !Size(32, s_.d24))
        return false;
      break;
    case RotorSlotShape::Round:
      if (!RotorOpening(WizardField("W20yx"))) return false;
      if (!Size(33, s_.d20) || !Size(34, s_.R21)) return false;
      Step(s_.W21, [&] { return 2.0 * static_cast<double>(s_.R21); });
      break;
  }
  return true;
}

bool Intake::StatorTeethAndYoke() {
  const bool pear = in_.statorSlot() == StatorSlotShape::Pear;
  ToothEnds ends;
  try {
    ends = StatorToothEnds(s_);
  } catch (const ArithmeticFailure&) {
    return true;  // no width to judge (the checks guarantee the slot count)
  }
  return ToothLeft(ends, "定子", WizardField("W11"), "W11",
                   pear ? WizardField("R13") : WizardField("W13"), pear ? "R13" : "W13") &&
         YokeLeft(s_.Hc1, "定子", WizardField("d14"), "d14", "定子直径太小");
}

bool Intake::RotorTeethAndYoke() {
  const RotorSlotShape shape = in_.rotorSlot();
  ToothEnds ends;
  try {
    ends = RotorToothEnds(s_, shape);
  } catch (const ArithmeticFailure&) {
    return true;
  }
  switch (shape) {
    case RotorSlotShape::Pear:
      return ToothLeft(ends, "转子", WizardField("r21lx"), "r21", WizardField("r23lx"), "r23") &&
             YokeLeft(s_.Hc2, "转子", WizardField("d24lx"), "d24", "转子内径太大");
    case RotorSlotShape::FlatBottom:
      return ToothLeft(ends, "转子", WizardField("W21pd"), "w21", WizardField("W23pd"), "w23") &&
             YokeLeft(s_.Hc2, "转子", WizardField("d24pd"), "d24", "转子内径太大");
    case RotorSlotShape::Round:
      break;
  }
  return ToothLeft(ends, "转子", WizardField("r21yx"), "r21", WizardField("r21yx"), "r21") &&
         YokeLeft(s_.Hc2, "转子", WizardField("r21yx"), "r21", "转子内径太大");
}

// Step 18: end ring and skew. The ring is cast on the rotor's end: it is no wider than the
// lamination, no thicker than the rotor's stack and its width at the top reaches no further
// than its own radius. The skew may run either way (its sign), but not nowhere.
bool Intake::EndRingAndSkew() {
  if (!Size(35, s_.Dri) || !Size(36, s_.Dre)) return false;
  if (s_.Dre > s_.D1)
    return RefuseOutOfRange("端环外径Dre", ValueRange{0, s_.D1, false, true, "cm"}, kP2,
                            WizardField("Dre"), "（定子直径D1）");
  if (s_.Dri >= s_.Dre)
    return RefuseImpossible("端环内径Dri应小于端环外径Dre", kP2, WizardField("Dri"));
  if (!Size(37, s_.lr)) return false;
  if (s_.lr > s_.L2)
    return RefuseOutOfRange("端环厚度lr", ValueRange{0, s_.L2, false, true, "cm"}, kP2,
                            WizardField("lr"), "（转子叠长L2）");
  if (!Size(38, s_.hr)) return false;
  const double halfRing = static_cast<double>(s_.Dre) / 2.0;
  if (s_.hr > halfRing)
    return RefuseOutOfRange("端环宽度hr", ValueRange{0, halfRing, false, true, "cm"}, kP2,
                            WizardField("hr"), "（端环外径Dre的一半）");
  const char* sk = WizardField("SK");
  if (!ReadSingle(sk, s_.SK) || !kLaminationSize.Holds(std::fabs(s_.SK))) {
    if (in_.Reading(sk).kind == BoxText::Empty) return Refuse(39);
    return RefuseOutOfRange("转子斜槽宽度SK的绝对值", kLaminationSize, kP2, sk);
  }
  return true;
}

// Before the material lines: the stacking factor that the magnetic circuit takes as typed. An
// empty box (or 0) stands for the default, which the magnetic circuit takes for it: it is written
// into the box, so that the sheet shows the factor the calculation uses.
bool Intake::StackingFactor() {
  const char* box = WizardField("Kfe");
  if (!ZeroOrWithin(box, "叠压系数", kStackingFactor)) return false;
  if (in_.Number(box) == 0.0) in_.SetText(box, kDefaultStackingFactor.text);
  return true;
}

// Before the defaults: the resistivities and the loss tangent that the calculation takes as
// typed; 0 (an empty box) gets its default below.
bool Intake::MaterialConstants() {
  return ZeroOrWithin(WizardField("RhoW"), "绕组导体电阻率", kWindingResistivity) &&
         ZeroOrWithin(WizardField("RhoAl"), "转子铝电阻率", kAluminiumResistivity) &&
         ZeroOrWithin(WizardField("TanDelta"), "电容损耗角正切", kLossTangent);
}

// Step 23: defaults of the voltage-drop coefficient, the aluminium and winding resistivities
// and the capacitor loss tangent, written where the box reads 0, whatever the insulation
// class (the class factor is applied to the resistivities in use, once).
//
// The voltage-drop coefficient is the EMF ratio that the magnetic circuit falls back on when its
// own lies outside its band (kEmfRatio). Its box is hidden, so a stored design that holds a ratio
// outside that band too (a negative one held the optimisation's rated-point searches for
// seconds), or a text that is no number, cannot be corrected by the designer: it gets the
// default as an empty box does.
void Intake::WriteDefaults() {
  struct Default {
    const char* box;
    const BoxDefault& value;
  };
  for (const Default& d : {Default{WizardField("KeFallback"), kDefaultEmfRatio},
                           Default{WizardField("RhoAl"), kDefaultAluminiumResistivity},
                           Default{WizardField("RhoW"), kDefaultWindingResistivity},
                           Default{WizardField("TanDelta"), kDefaultLossTangent}}) {
    if (in_.Number(d.box) == 0.0) in_.SetText(d.box, d.value.text);
  }
  Single ke = 0.0f;
  if (!ReadSingle(WizardField("KeFallback"), ke) || !kEmfRatio.HoldsSingle(ke))
    in_.SetText(WizardField("KeFallback"), kDefaultEmfRatio.text);
}

bool Intake::TextsAreNumbers() {
  std::vector<ReadBoxOf> boxes{
      {WizardField("U"), 1},        {WizardField("f"), 2},
      {WizardField("p"), 3},        {WizardField("MarketRating"), 5},
      {WizardField("Eta"), 6},      {WizardField("CosPhi"), 7},
      {WizardField("D1"), 8},       {WizardField("D1x"), 0, "X向尺寸D1x"},
      {WizardField("D1y"), 0, "Y向尺寸D1y"}, {WizardField("Di1"), 9},
      {WizardField("g"), 10},       {WizardField("Di2"), 11},
      {WizardField("S1"), 12},      {WizardField("S2"), 13},
      {WizardField("L1"), 14},      {WizardField("L2"), 15},
      {WizardField("W10"), 17},     {WizardField("W11"), 18}};
  // the stator's bottom of its shape, its depths, and the rotor slot of the shape chosen (the
  // other shapes' boxes are not read)
  if (in_.statorSlot() == StatorSlotShape::Pear)
    boxes.push_back({WizardField("R13"), 19});
  else
    boxes.push_back({WizardField("W13"), 20});
  for (int n : {21, 22, 23}) boxes.push_back({kChecks[static_cast<std::size_t>(n)].control, n});
  const auto rotor = [&](const char* opening, std::initializer_list<int> checks) {
    boxes.push_back({opening, 0, "转子槽形尺寸W20", kP3});
    for (int n : checks) boxes.push_back({kChecks[static_cast<std::size_t>(n)].control, n});
  };
  switch (in_.rotorSlot()) {
    case RotorSlotShape::Pear: rotor(WizardField("W20lx"), {24, 25, 26, 27}); break;
    case RotorSlotShape::FlatBottom: rotor(WizardField("W20pd"), {28, 29, 30, 31, 32}); break;
    case RotorSlotShape::Round: rotor(WizardField("W20yx"), {33, 34}); break;
  }
  for (int n : {35, 36, 37, 38, 39})
    boxes.push_back({kChecks[static_cast<std::size_t>(n)].control, n});
  boxes.push_back({WizardField("Kfe"), 0, "叠压系数"});
  boxes.push_back({WizardField("RhoW"), 0, "绕组导体电阻率"});
  boxes.push_back({WizardField("RhoAl"), 0, "转子铝电阻率"});
  boxes.push_back({WizardField("TanDelta"), 0, "电容损耗角正切"});

  for (const ReadBoxOf& b : boxes) {
    const BoxReading r = in_.Reading(b.control);
    if (r.kind != BoxText::NotANumber) continue;
    const std::string& text = in_.Text(b.control);
    if (b.check == 0)
      return Refuse(NotANumberMessage(b.name, text), b.page, b.control, true);
    const IntakeCheck& c = kChecks[static_cast<std::size_t>(b.check)];
    // the checks whose own message shows the value show the text as typed
    if (!c.message) return Refuse(b.check, Shown(b.control));
    return Refuse(NotANumberMessage(c.name, text, WholeNumberBox(in_.Get(b.control))), c.page,
                  c.control, true);
  }
  return true;
}

bool Intake::Run() {
  // Whatever comes of it, nothing of the motor before stays.
  StartMotorAfresh(ctx_);
  if (!TextsAreNumbers()) return false;
  if (!RatedData()) return false;
  if (!MainDimensions()) return false;
  const double gapAddition = DeriveCoreSteelAndPitches(ctx_);
  if (!StatorSlot()) return false;
  DeriveStatorToothAndYoke(ctx_);
  if (!StatorTeethAndYoke()) return false;
  if (!RotorSlot()) return false;
  DeriveRotorToothAndYoke(ctx_);
  if (!RotorTeethAndYoke()) return false;
  if (!EndRingAndSkew()) return false;
  DeriveCageSlotsAndGap(ctx_, gapAddition);
  if (!StatorSlotHoldsConductors()) return false;
  InputBlockSlots(ctx_);
  DeriveMasses(ctx_);
  if (!StackingFactor()) return false;
  InputBlockMaterials(ctx_);
  if (!MaterialConstants()) return false;
  WriteDefaults();
  DeriveResistivities(ctx_);
  InputBlockLastLine(ctx_);
  ctx_.sheet.Close(kDataChannel);

  // The motor is accepted: no result stays of what the checks computed on the way.
  StartAcceptedMotor(ctx_);

  // The rated output in whole watts, by which the capacitor-run auxiliary design picks its range
  // of turns ratios: this input's from the start (a two-winding no-load search stores the same
  // figure later), not the 0 of a motor without one yet.
  Step(s_.P2nInt, [&] { return CInt(s_.P2n); });

  // Hand-over to the winding window: created with its defaults from the input as it now
  // stands when it does not exist yet. A window that exists already (a reloaded design, made
  // before this intake derived the rated output from the market rating) keeps its boxes, but
  // the estimates its proposals rest on (current, limit factors, speed, rated torque), cleared
  // with the other results above, are stored again from this input.
  ctx_.host.HideWindow(WindowId::InData);
  if (ctx_.winding)
    StoreRatedEstimates(ctx_);
  else
    EnsureWindingInput(ctx_);
  ctx_.host.ShowWindow(WindowId::You);
  return true;
}

}  // namespace

bool RunInputIntake(DesignContext& ctx) { return Intake(ctx).Run(); }

}  // namespace veltrano
