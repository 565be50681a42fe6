#include "engine/forms/wizard_form.h"

#include <array>
#include <string_view>

#include "engine/forms/forms.h"
#include "engine/input/intake.h"
#include "model/numbers.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

constexpr std::array<std::string_view, 5> kPearRotorBoxes{
    WizardField("W20lx"), WizardField("r21lx"), WizardField("r23lx"), WizardField("d20lx"),
    WizardField("d24lx")};
constexpr std::array<std::string_view, 6> kFlatRotorBoxes{
    WizardField("W20pd"), WizardField("W21pd"), WizardField("W23pd"),
    WizardField("d20pd"), WizardField("d21pd"), WizardField("d24pd")};
constexpr std::array<std::string_view, 3> kRoundRotorBoxes{
    WizardField("W20yx"), WizardField("d20yx"), WizardField("r21yx")};

// A usable box is enabled on the window background; an unusable one disabled on button face.
// Their texts stay.
template <std::size_t N>
void SetUsable(DesignInput& in, const std::array<std::string_view, N>& boxes, bool usable) {
  for (std::string_view b : boxes) {
    std::string name(b);
    in.SetEnabled(name, usable);
    in.SetBackColour(name, usable ? kDefaultColour : kButtonFace);
  }
}
void SetUsable(DesignInput& in, const std::string& box, bool usable) {
  in.SetEnabled(box, usable);
  in.SetBackColour(box, usable ? kDefaultColour : kButtonFace);
}

// Hidden output power from the rating as the market states it.
void DeriveOutputPower(DesignInput& in) {
  const std::string& rating = in.Text(WizardField("MarketRating"));
  switch (in.market()) {
    case MarketStandard::NorthAmerica:
    case MarketStandard::Japan: {
      double r = ReadBoxNumber(rating);
      in.SetText(WizardField("P2n"),
                 PlainText(static_cast<Single>(r * in.Number(WizardField("U")) * 0.75)));
      if (in.Number(WizardField("P2n")) == 0)
        in.SetText(WizardField("P2n"), PlainText(static_cast<Single>(r * 80)));
      break;
    }
    case MarketStandard::Europe: {
      double r = ReadBoxNumber(rating);
      in.SetText(WizardField("P2n"),
                 PlainText(static_cast<Single>(r * in.Number(WizardField("Eta")) / 100)));
      if (in.Number(WizardField("P2n")) == 0)
        in.SetText(WizardField("P2n"), PlainText(static_cast<Single>(r * 0.7)));
      break;
    }
    default:
      in.SetText(WizardField("P2n"), rating);
  }
}

void SelectMarket(DesignContext& ctx, DesignInput& in, MarketStandard m) {
  const MarketPreset& preset = kMarketPresets[static_cast<int>(m)];
  if (!preset.U.empty()) {
    in.SetText(WizardField("U"), std::string(preset.U));
    in.SetText(WizardField("f"), std::string(preset.f));
  }
  in.SetCaption(WizardControl("RatingCaption"), std::string(preset.ratingLabel));
  in.SetCaption(WizardControl("RatingUnit"), std::string(preset.ratingUnit));
  in.SetCaption(WizardField("MarketRating"), std::string(preset.ratingLabel));
  in.SetUnit(WizardField("MarketRating"), std::string(preset.ratingUnit));
  in.SetText(WizardField("MarketRating"), "");
  (void)ctx;
}

}  // namespace

void WriteRatingIntoWindingForm(DesignContext& ctx) {
  if (!ctx.winding || !ctx.input) return;  // only into an existing winding form
  DesignInput& in = *ctx.input;
  double k = 0.6;
  switch (in.cooling()) {
    case CoolingMode::Submersible: k = 0.8; break;
    case CoolingMode::FanCooled: k = 0.6; break;
    case CoolingMode::SelfCooled: k = 0.4; break;
    case CoolingMode::HighTemperature: k = 0.2; break;
  }
  double pfw = Int(in.Number(WizardField("P2n")) * k) / 10;
  ctx.winding->SetText(WindingField("Pfw"), PlainText(static_cast<Single>(pfw)));
  ctx.winding->SetText(WindingField("RatedPointValue"), in.Text(WizardField("MarketRating")));
}

void InstallWizardBehaviour(DesignContext& ctx, DesignInput& in) {
  for (std::size_t i = 0; i < kMarketStandards.size(); ++i) {
    auto m = static_cast<MarketStandard>(i);
    in.OnChange(OptionOf(m), [&ctx, &in, m] { SelectMarket(ctx, in, m); });
  }
  // Another motor type: the winding form is made afresh, with that type's defaults, when next
  // needed.
  for (const EnumOption& o : kMotorTypes)
    in.OnChange(std::string(o.option), [&ctx] { DiscardWindingInput(ctx); });
  in.OnChange(WizardControl("Next"), [&ctx] { WizardNext(ctx); });
  in.OnChange(WizardControl("OpenDatabase"), [&ctx] { OpenDatabaseClicked(ctx); });

  in.OnChange(OptionOf(StatorSlotShape::Pear), [&in] {
    SetUsable(in, WizardField("R13"), true);
    SetUsable(in, WizardField("W13"), false);
  });
  in.OnChange(OptionOf(StatorSlotShape::FlatBottom), [&in] {
    SetUsable(in, WizardField("W13"), true);
    SetUsable(in, WizardField("R13"), false);
  });
  in.OnChange(OptionOf(RotorSlotShape::Pear), [&in] {
    SetUsable(in, kPearRotorBoxes, true);
    SetUsable(in, kFlatRotorBoxes, false);
    SetUsable(in, kRoundRotorBoxes, false);
  });
  in.OnChange(OptionOf(RotorSlotShape::FlatBottom), [&in] {
    SetUsable(in, kFlatRotorBoxes, true);
    SetUsable(in, kPearRotorBoxes, false);
    SetUsable(in, kRoundRotorBoxes, false);
  });
  in.OnChange(OptionOf(RotorSlotShape::Round), [&in] {
    SetUsable(in, kRoundRotorBoxes, true);
    SetUsable(in, kPearRotorBoxes, false);
    SetUsable(in, kFlatRotorBoxes, false);
  });

  // A round lamination by default: every edit of D1 is copied into D1x and D1y.
  in.OnChange(WizardField("D1"), [&in] {
    in.SetText(WizardField("D1x"), in.Text(WizardField("D1")));
    in.SetText(WizardField("D1y"), in.Text(WizardField("D1")));
  });

  in.OnChange(WizardField("MarketRating"), [&ctx, &in] {
    DeriveOutputPower(in);
    WriteRatingIntoWindingForm(ctx);
  });
}

void RunWizardLoadDefaults(DesignContext& ctx, DesignInput& in) {
  in.Select(MarketStandard::China);
  in.Select(InsulationClass::B);
  in.Select(CoolingMode::FanCooled);
  in.Select(MotorType::YY);
  in.Select(StatorSlotShape::Pear);
  in.Select(RotorSlotShape::Pear);
  in.SetText(WizardField("SteelGrade"), std::string(kSteelGrades[kDefaultSteelGradeIndex]));
  // Every block of the sheet goes, danxing.tmp too: left behind, it would be joined and stored
  // with the next motor's sheet.
  ctx.sheet.CloseAll();
  for (const char* f : {kDataFile, kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile})
    ctx.sheet.Delete(f);
}

void WizardFocusIn(DesignContext& ctx, const std::string& control) {
  if (!ctx.input) return;
  DesignInput& in = *ctx.input;
  auto takeIfZero = [&](const char* box, const std::string& text) {
    if (in.Number(box) == 0) in.SetText(box, text);
  };
  if (control == WizardField("D1x") || control == WizardField("D1y"))
    takeIfZero(control.c_str(), in.Text(WizardField("D1")));
  else if (control == WizardField("L1"))
    takeIfZero(WizardField("L1"), in.Text(WizardField("L2")));
  else if (control == WizardField("L2"))
    takeIfZero(WizardField("L2"), in.Text(WizardField("L1")));
  // The resistivities are proposed at 20 degrees only where the box reads 0; the intake applies
  // the class factor of F and H once. (Writing the class-corrected value here, whatever the
  // box held, overwrote typed values and doubled the factor after the intake.)
  else if (control == WizardField("RhoW"))
    takeIfZero(WizardField("RhoW"), kDefaultWindingResistivity.text);
  else if (control == WizardField("RhoAl"))
    takeIfZero(WizardField("RhoAl"), kDefaultAluminiumResistivity.text);
}

WizardKeyDecision WizardKey(const DesignInput& in, const std::string& control, char32_t ch) {
  WizardKeyDecision d;
  auto from = [&](KeyDecision k) {
    d.accept = k.accept;
    d.sendTab = k.sendTab;
    d.typed = k.typed;
    return d;
  };
  if (control == WizardField("MotorModel") || control == WizardField("SteelGrade")) {
    d.accept = true;
    if (ch == kKeyEnter && (control == WizardField("MotorModel") || !in.Text(control).empty()))
      d.sendTab = true;
    return d;
  }
  const Control& c = in.Get(control);
  if (ch == kKeyEnter && (control == WizardField("CosPhi") || control == WizardField("RhoAl"))) {
    double v = in.Number(control);
    double upper = control == WizardField("CosPhi") ? 1.0 : 10.0;
    if (v > 0 && v < upper) {
      d.accept = true;  // the Enter itself is not dropped
      d.sendTab = true;
      d.turnToPage =
          control == WizardField("CosPhi") ? DesignInput::kPageMain : DesignInput::kPageSlots;
      return d;
    }
  }
  if (c.filter == KeyFilter::Integer) return from(FilterIntegerKey(in.Text(control), ch));
  if (c.filter == KeyFilter::Decimal) return from(FilterDecimalKey(in.Text(control), ch));
  d.accept = true;
  return d;
}

}  // namespace veltrano

namespace veltrano {

void WizardNext(DesignContext& ctx) {
  RunInputIntake(ctx);
  ctx.state.Nm = 0;  // whatever the outcome, no main winding is designed yet
}

void OpenDatabaseClicked(DesignContext& ctx) {
  ctx.host.HideWindow(WindowId::InData);
  ctx.host.ShowWindow(WindowId::Shuju);
}

}  // namespace veltrano
