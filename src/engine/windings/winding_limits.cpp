#include "engine/windings/winding_limits.h"

#include "engine/forms/forms.h"
#include "engine/windings/coil_layout.h"
#include "model/field_tables.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

constexpr int kAuto = WindingInput::kPageAuto;

// A value of the constraints or the costs that cannot be negative, with its name in the message.
struct NotNegative {
  const char* box;
  const char* name;
};
constexpr NotNegative kNotNegative[] = {
    {WindingField("PriceSteel"), "冲片价格"},
    {WindingField("PriceWire"), "漆包线价格"},
    {WindingField("PriceAl"), "转子铝价格"},
    {WindingField("MaxAJ"), "热负荷限值"},
    {WindingField("MaxIst"), "起动电流限值"},
    {WindingField("MaxJ"), "最高电流密度"},
    {WindingField("MaxUc"), "运转电容端电压限值"},
};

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

}  // namespace

void ShowWindingRefusal(DesignContext& ctx, const WindingRefusal& r, const std::string& title) {
  ctx.host.Message(r.message, title, MsgIcon::Exclamation, MsgButtons::Ok);
  WindingInput& w = EnsureWindingInput(ctx);
  if (w.CurrentPage() != r.page) w.ChoosePage(r.page);
  ctx.host.ShowPage(WindowId::You, r.page, r.box, false);
}

bool WireFitsSlot(double d, double aslot) {
  return d <= kThickestRoundWire && kQuarterPi * d * d <= aslot;
}

std::optional<WindingRefusal> RefusedWindingValue(const WindingInput& w, const DesignState& s,
                                                  unsigned values) {
  if (values & kLossesPricesLimits) {
    // A negative loss would be power the motor gains; a loss as large as the rated output leaves
    // nothing of what the motor converts for its shaft.
    const double pfw = w.Number(WindingField("Pfw"));
    if (pfw < 0.0)
      return WindingRefusal{"机械损耗及风耗不能为负数，请重新输入", WindingField("Pfw"), kAuto};
    if (s.P2n > 0.0f && pfw >= s.P2n)
      return WindingRefusal{"机械损耗及风耗应小于额定输出功率" + PlainText(s.P2n) + "W，请重新输入",
                            WindingField("Pfw"), kAuto};
    for (const NotNegative& v : kNotNegative)
      if (w.Number(v.box) < 0.0)
        return WindingRefusal{std::string(v.name) + "不能为负数，请重新输入", v.box, kAuto};
  }
  if (values & kPermittedSlotFill) {
    const double fill = w.Number(WindingField("MaxSlotFill"));
    if (fill <= 50.0)
      return WindingRefusal{"请正确输入槽满率要求，应大于50%", WindingField("MaxSlotFill"), kAuto};
    if (fill > 100.0)
      return WindingRefusal{"槽满率不能大于100%，请重新输入", WindingField("MaxSlotFill"), kAuto};
  }
  if (values & kMainWire)
    if (auto r = RefusedWire(w, s, WindingField("Dm"), "主绕组", WindingInput::kPageMain)) return r;
  if (values & kAuxWire)
    if (auto r = RefusedWire(w, s, WindingField("Da"), "付绕组", WindingInput::kPageAux)) return r;
  return std::nullopt;
}

}  // namespace veltrano
