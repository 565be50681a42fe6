#include "engine/windings/winding_limits.h"

#include <cmath>

#include "engine/forms/forms.h"
#include "engine/windings/coil_layout.h"
#include "model/field_tables.h"
#include "model/numbers.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

constexpr int kAuto = WindingInput::kPageAuto;

// A number box of the window that the runs or their blocks read: its name in a message, its
// range (the ends that depend on the motor are formed by RangeOf), its page, and whether the
// losses, prices and limits refuse it below 0.
struct NumberBox {
  const char* box;
  const char* name;
  ValueRange range;
  int page = kAuto;
  bool notNegative = false;
};
// Every number the window's runs and blocks read, in the order of its pages.
const NumberBox kNumberBoxes[] = {
    {WindingField("C2"), "起动电容值", {0, kNoEnd, false, true, "uf"}},
    {WindingField("C1"), "运转电容值", {0, kNoEnd, false, true, "uf"}},
    {WindingField("Pfw"), "机械损耗及风耗", {0, kNoEnd, true, false, "W"}},
    {WindingField("RatedPointValue"), "额定值", kRatedPointValue},
    {WindingField("MainCoilsPerPole"), "主绕组每极线圈个数", {1, kMaxCoilsPerPole}},
    {WindingField("AuxCoilsPerPole"), "付绕组每极线圈个数", {1, kMaxCoilsPerPole}},
    {WindingField("PriceSteel"), "冲片价格", {0, kNoEnd, true, true, "元/kg"}, kAuto, true},
    {WindingField("PriceWire"), "漆包线价格", {0, kNoEnd, true, true, "元/kg"}, kAuto, true},
    {WindingField("PriceAl"), "转子铝价格", {0, kNoEnd, true, true, "元/kg"}, kAuto, true},
    {WindingField("MinEff"), "效率要求", {-kNoEnd, kNoEnd, true, true, "%"}},
    {WindingField("MinCos"), "功率因数要求", {}},
    {WindingField("MaxAJ"), "热负荷限值", kNotNegative, kAuto, true},
    {WindingField("MinSpeed"), "转速要求", {-kNoEnd, kNoEnd, true, true, "r/min"}},
    {WindingField("MaxIst"), "起动电流限值", {0, kNoEnd, true, true, "A"}, kAuto, true},
    {WindingField("MinTst"), "起动转矩倍数要求", {}},
    {WindingField("MinTmax"), "最大转矩倍数要求", {}},
    {WindingField("MaxSlotFill"), "槽满率", kPermittedSlotFillRange},
    {WindingField("MaxJ"), "最高电流密度", {0, kNoEnd, true, true, "A/mm²"}, kAuto, true},
    {WindingField("MaxUc"), "运转电容端电压限值", {0, kNoEnd, true, true, "V"}, kAuto, true},
    {WindingField("Dm"), "主绕组导线直径", {0, 5, false, true, "mm"}, WindingInput::kPageMain},
    {WindingField("Da"), "付绕组导线直径", {0, 5, false, true, "mm"}, WindingInput::kPageAux},
};

const NumberBox& BoxOf(const char* box) {
  for (const NumberBox& b : kNumberBoxes)
    if (std::string_view(b.box) == box) return b;
  return kNumberBoxes[0];
}

// A box's range for this motor: the mechanical loss below the rated output, the rated value in
// the unit of its basis, the coil counts within the positions of their winding's layout.
ValueRange RangeOf(const NumberBox& b, const WindingInput& w, const DesignState& s) {
  ValueRange r = b.range;
  const std::string_view box = b.box;
  if (box == WindingField("Pfw") && s.P2n > 0.0f) {
    r.high = s.P2n;
  } else if (box == WindingField("RatedPointValue")) {
    const int basis = w.SelectedIndex(kGroupRatedPointBasis);
    r.unit = kRatedPointUnits[static_cast<std::size_t>(basis < 0 ? 0 : basis)].data();
  } else if (box == WindingField("MainCoilsPerPole")) {
    r.high = CoilPositions(s, w.Checked(MainCopyOf(WindingType::SineA)));
  } else if (box == WindingField("AuxCoilsPerPole")) {
    r.high = CoilPositions(s, w.Checked(AuxCopyOf(WindingType::SineA)));
  }
  return r;
}

WindingRefusal OutOfRange(const NumberBox& b, const WindingInput& w, const DesignState& s,
                          std::string_view why = {}) {
  return WindingRefusal{OutOfRangeMessage(b.name, RangeOf(b, w, s), w.Text(b.box), why), b.box,
                        b.page};
}

// A wire of the box `box` (0 or less: none given) that is no round winding wire or does not fit
// a slot; `name` names the winding.
std::optional<WindingRefusal> RefusedWire(const WindingInput& w, const DesignState& s,
                                          const char* box, const char* name, int page) {
  const double d = w.Number(box);
  if (!(d > 0.0) || WireFitsSlot(d, s.Aslot)) return std::nullopt;
  if (d > kThickestRoundWire)
    return WindingRefusal{std::string(name) + "导线直径应不大于" + PlainText(kThickestRoundWire) +
                              "mm（圆漆包线最粗为" + PlainText(kThickestRoundWire) + "mm），请重新输入",
                          box, page};
  return WindingRefusal{std::string(name) + "导线太粗，一根导线的截面已大于定子槽面积" +
                            PlainText(s.Aslot) + "平方毫米，请重新输入",
                        box, page};
}

// A coil count (CInt of the box, as the designs take it) that lays out no coil or more coils
// than the positions of its winding's layout.
std::optional<WindingRefusal> RefusedCoilCount(const WindingInput& w, const DesignState& s,
                                               const char* box) {
  const NumberBox& b = BoxOf(box);
  const ValueRange r = RangeOf(b, w, s);
  const double count = CInt(w.Number(box));
  if (r.Holds(count)) return std::nullopt;
  // Too few slots for the poles: no count would do, the design input is to be corrected.
  if (r.high < r.low)
    return WindingRefusal{std::string(b.name) + "无法安排：定子槽数S1=" + PlainText(s.S1) +
                              "、极数p=" + PlainText(s.p) + "时每极没有线圈位置，请在设计数据中改正",
                          b.box, b.page};
  return OutOfRange(b, w, s, "（每极只有" + PlainText(static_cast<Single>(r.high)) + "个线圈位置）");
}

}  // namespace

void ShowWindingRefusal(DesignContext& ctx, const WindingRefusal& r, const std::string& title) {
  ctx.host.Message(r.message, title, MsgIcon::Exclamation, MsgButtons::Ok);
  FocusWindingRefusal(ctx, r);
}

void FocusWindingRefusal(DesignContext& ctx, const WindingRefusal& r) {
  WindingInput& w = EnsureWindingInput(ctx);
  if (w.CurrentPage() != r.page) w.ChoosePage(r.page);
  ctx.host.ShowPage(WindowId::You, r.page, r.box, false);
}

bool WireFitsSlot(double d, double aslot) {
  return d <= kThickestRoundWire && kQuarterPi * d * d <= aslot;
}

int CoilPositions(const DesignState& s, bool classA) {
  Single ymax = 0.0f;
  if (s.S1 <= 0 || !OutermostHalfSpan(s.S1, s.p, classA, ymax)) return 0;
  return std::min(PositionCount(ymax), kMaxCoilsPerPole);
}

double ConductorSection(double wire) { return kQuarterPi * wire * wire; }

std::optional<WindingRefusal> RefusedOverfill(const SlotFill& fullest, double aslot,
                                              const char* name, std::string (*coilBox)(int),
                                              int page) {
  if (fullest.coil == 0 || !(fullest.area > aslot)) return std::nullopt;
  // to two decimals (areas) and one (the fill, per cent)
  const auto text = [](double v, double scale) {
    return PlainText(static_cast<Single>(Int(v * scale + 0.5) / scale));
  };
  return WindingRefusal{std::string(name) + "第" + std::to_string(fullest.coil) +
                            "个线圈所在的槽需要导线截面积" + text(fullest.area, 100) + "平方毫米（槽满率" +
                            text(fullest.Percent(aslot), 10) + "%），超过了槽内可放导线的面积" +
                            text(aslot, 100) + "平方毫米，请减少匝数或减小线径",
                        coilBox(fullest.coil), page};
}

std::optional<WindingRefusal> RefusedWindingValue(const WindingInput& w, const DesignState& s,
                                                  unsigned values) {
  // A number too large to hold reads as 0: the run would compute with 0 (or, for the loss, an
  // estimate) while the block prints the number.
  for (const NumberBox& b : kNumberBoxes) {
    bool overflow = false;
    ReadNumber(w.Text(b.box), &overflow);
    if (overflow) return OutOfRange(b, w, s);
  }
  if (values & kLossesPricesLimits) {
    // A negative loss would be power the motor gains; a loss as large as the rated output leaves
    // nothing of what the motor converts for its shaft.
    const double pfw = w.Number(WindingField("Pfw"));
    if (pfw < 0.0)
      return WindingRefusal{"机械损耗及风耗不能为负数，请重新输入", WindingField("Pfw"), kAuto};
    if (s.P2n > 0.0f && pfw >= s.P2n)
      return WindingRefusal{"机械损耗及风耗应小于额定输出功率" + PlainText(s.P2n) + "W，请重新输入",
                            WindingField("Pfw"), kAuto};
    for (const NumberBox& b : kNumberBoxes)
      if (b.notNegative && w.Number(b.box) < 0.0)
        return WindingRefusal{std::string(b.name) + "不能为负数，请重新输入", b.box, kAuto};
  }
  if (values & kPermittedSlotFill) {
    const double fill = w.Number(WindingField("MaxSlotFill"));
    if (fill <= kPermittedSlotFillRange.low)
      return WindingRefusal{"请正确输入槽满率要求，应大于50%", WindingField("MaxSlotFill"), kAuto};
    if (fill > kPermittedSlotFillRange.high)
      return WindingRefusal{"槽满率不能大于100%，请重新输入", WindingField("MaxSlotFill"), kAuto};
  }
  if (values & kMainWire)
    if (auto r = RefusedWire(w, s, WindingField("Dm"), "主绕组", WindingInput::kPageMain)) return r;
  if (values & kAuxWire)
    if (auto r = RefusedWire(w, s, WindingField("Da"), "付绕组", WindingInput::kPageAux)) return r;
  if (values & kRatedValue) {
    const NumberBox& b = BoxOf(WindingField("RatedPointValue"));
    if (!b.range.Holds(w.Number(b.box))) return OutOfRange(b, w, s);
  }
  if (values & kCoilCounts) {
    for (const char* box : {WindingField("MainCoilsPerPole"), WindingField("AuxCoilsPerPole")})
      if (auto r = RefusedCoilCount(w, s, box)) return r;
  }
  return std::nullopt;
}

}  // namespace veltrano
