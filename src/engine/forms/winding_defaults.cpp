#include "engine/forms/winding_defaults.h"

#include <array>
#include <cmath>

#include "engine/windings/capacitor.h"
#include "engine/forms/forms.h"
#include "engine/forms/winding_form.h"
#include "engine/run/run_progress.h"

namespace veltrano {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFu;

// One band of a table by rated output: applies up to and including `upTo` W.
template <class V>
struct Band {
  float upTo;
  V value;
};

template <class V, std::size_t N>
V ByBand(const std::array<Band<V>, N>& bands, V above, Single p2n) {
  for (const Band<V>& b : bands)
    if (p2n <= b.upTo) return b.value;  // compared in single precision
  return above;
}

// Starting-torque multiple asked of a motor type, by rated output. The bands of this table
// start at their bound ("below 41 W", "from 41 W").
Single MinStartingTorque(MotorType type, Single p2n) {
  switch (type) {
    case MotorType::YY:
      return p2n < 41.0f ? 0.6f : p2n < 121.0f ? 0.5f : p2n < 371.0f ? 0.4f : 0.3f;
    case MotorType::YC:
      return p2n < 371.0f ? 2.8f : p2n < 751.0f ? 2.5f : p2n < 1501.0f ? 2.2f : 2.0f;
    case MotorType::YU:
      return p2n < 61.0f ? 1.5f : p2n < 251.0f ? 1.4f : p2n < 551.0f ? 1.2f : 1.1f;
    case MotorType::YL:
      return 1.8f;
  }
  return 0;
}

struct InsulationFactors {
  float kIns;  // on the thermal-load and current-density limits
  float kBt;   // on the design tooth flux density
};
constexpr std::array<InsulationFactors, 4> kInsulationFactors{{
    {0.95f, 0.98f},  // E
    {1.0f, 1.01f},   // B
    {1.1f, 1.03f},   // F
    {1.2f, 1.06f},   // H
}};

// Cooling factor of the limits, in the order of CoolingMode.
constexpr std::array<float, 4> kCoolingFactors{
    2.0f,   // submersible
    1.33f,  // self-cooled
    1.66f,  // fan-cooled
    1.0f,   // high-temperature duty
};

// Start capacitor of a capacitor-start motor, uF.
const std::array<Band<Single>, 6> kStartCapacitorYC{
    {{180, 75}, {370, 100}, {550, 150}, {750, 200}, {1100, 300}, {1500, 400}}};
constexpr Single kStartCapacitorYCAbove = 500;

// Run capacitor of a capacitor-run motor, uF (the band up to 40 W: see RunCapacitorYY).
const std::array<Band<Single>, 12> kRunCapacitorYY{{{10, 1},
                                                    {40, 2},
                                                    {120, 4},
                                                    {180, 6},
                                                    {250, 8},
                                                    {370, 10},
                                                    {550, 16},
                                                    {750, 20},
                                                    {1100, 30},
                                                    {1500, 35},
                                                    {2200, 40},
                                                    {3000, 50}}};
constexpr Single kRunCapacitorYYAbove = 60;

Single RunCapacitorYY(Single p2n, Integer poles) {
  Single c = ByBand(kRunCapacitorYY, kRunCapacitorYYAbove, p2n);
  if (c == 2 && p2n < 17.0f && poles == 2) c = 1;  // the smallest two-pole motors of that band
  return c;
}

// Run and start capacitor of a two-value capacitor motor, uF.
struct CapacitorPair {
  Single run, start;
};
const std::array<Band<CapacitorPair>, 7> kCapacitorsYL{{{250, {12, 75}},
                                                        {550, {16, 75}},
                                                        {750, {20, 75}},
                                                        {1100, {30, 100}},
                                                        {1500, {35, 200}},
                                                        {2200, {40, 300}},
                                                        {3000, {50, 300}}}};
constexpr CapacitorPair kCapacitorsYLAbove{60, 400};

// The box of a capacitor quantity that a motor type does not use: disabled and greyed.
void Grey(WindingInput& w, const char* box) {
  w.SetEnabled(box, false);
  w.SetBackColour(box, kButtonFace);
}

const char* BasisOption(MarketStandard market) {
  switch (market) {
    case MarketStandard::NorthAmerica:
    case MarketStandard::Japan:
      return kRatedPointBases[static_cast<int>(RatedPointBasis::InputCurrent)].option.data();
    case MarketStandard::Europe:
      return kRatedPointBases[static_cast<int>(RatedPointBasis::InputPower)].option.data();
    case MarketStandard::China:
    case MarketStandard::Custom:
    case MarketStandard::Korea:
      break;
  }
  return kRatedPointBases[static_cast<int>(RatedPointBasis::OutputPower)].option.data();
}

// The cooling mode chosen in the wizard; fan-cooled when none is.
CoolingMode CoolingOf(const DesignInput& in) {
  const int cool = in.SelectedIndex(kGroupCooling);
  return cool < 0 ? CoolingMode::FanCooled : static_cast<CoolingMode>(cool);
}

}  // namespace

double MechanicalLossFactor(CoolingMode cooling) {
  switch (cooling) {
    case CoolingMode::Submersible:
      return 0.8;
    case CoolingMode::FanCooled:
      return 0.6;
    case CoolingMode::SelfCooled:
      return 0.4;
    case CoolingMode::HighTemperature:
      return 0.2;
  }
  return 0.6;
}

// Proposals of the winding window from the rated data.
// Current estimate ImEst = P2n / (U cos(phi) eta) A, divided by sqrt 2 for the capacitor-run
// types whose two windings share the line current; the limits follow from the insulation class
// (KIns) and the cooling (KCool): thermal load 900 KIns KCool, current density 5.8 KIns KCool
// A/mm2; the main wire carries ImEst at that density (with 30 % on the diameter); the rated speed
// estimate is 93.3 % of synchronous speed and the rated torque 97.5 P2n / Nn kgf cm. Band
// tables give the starting-torque multiple and the capacitors by type and rated output.
bool StoreRatedEstimates(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);
  DesignState& s = ctx.state;

  // Rated data.
  s.S1 = ReadIntegerOr0(in.Text(WizardField("S1")));
  s.p = ReadIntegerOr0(in.Text(WizardField("p")));
  s.U = ReadIntegerOr0(in.Text(WizardField("U")));
  s.f = ReadIntegerOr0(in.Text(WizardField("f")));
  Step(s.P2n, [&] { return in.Number(WizardField("P2n")); });
  Step(s.CosPhi, [&] { return in.Number(WizardField("CosPhi")); });
  const double eta = in.Number(WizardField("Eta"));  // percent

  // Main-phase current estimate, A.
  Step(s.ImEst, [&] {
    double i = Div(Div(Div(double(s.P2n), double(s.U)), double(s.CosPhi)), eta) * 100;
    return IsCapacitorRun(in.motorType()) ? i / std::sqrt(2.0) : i;
  });

  // Insulation and cooling factors of the limits.
  const int cls = in.SelectedIndex(kGroupInsulationClass);
  const InsulationFactors ins = kInsulationFactors[cls < 0 ? 1 : cls];
  s.KIns = ins.kIns;
  s.KBt = ins.kBt;
  s.KCool = kCoolingFactors[static_cast<int>(CoolingOf(in))];

  // Rated speed estimate, r/min, and rated torque, kgf cm.
  const bool speed =
      Step(s.Nn, [&] { return Int(0.9333333333 * Div(120 * double(s.f), double(s.p)) + 0.5); });
  Step(s.Tn, [&] { return Div(97.5 * double(s.P2n), double(s.Nn)); });
  return speed;
}

void SetDesignDefaults(DesignContext& ctx) {
  if (!ctx.winding) return;
  WindingInput& w = *ctx.winding;
  DesignInput& in = EnsureDesignInput(ctx);
  DesignState& s = ctx.state;
  const MotorType type = in.motorType();
  const bool capRun = IsCapacitorRun(type);

  // 1. Basis of the rated point as the market states ratings (its value is replaced below).
  w.Select(BasisOption(in.market()));

  // 2, 3, 6, 12, 13. Rated data and the estimates of the design state: current, limit factors,
  // speed and torque.
  const bool speedEstimated = StoreRatedEstimates(ctx);

  // 4. Starting torque asked; the starting-current limit is a quick-design condition of the
  // start-type motors.
  WriteBoxNumber(w, WindingField("MinTst"), [&] { return MinStartingTorque(type, s.P2n); });
  w.SetBackColour(WindingField("MaxIst"), capRun ? kWhite : kCyan);

  // 5. Starting-current limit, A, and the maximum-torque multiple.
  WriteBoxNumber(w, WindingField("MaxIst"), [&] { return Int(8 * double(s.ImEst) + 1); });
  WriteBoxNumber(w, WindingField("MinTmax"), [] { return 1.7; });

  // 7. Mechanical and windage loss, W.
  WriteBoxNumber(w, WindingField("Pfw"),
                 [&] { return Int(double(s.P2n) * MechanicalLossFactor(CoolingOf(in))) / 10; });

  // 8. Thermal-load limit, A/cm x A/mm2.
  WriteBoxNumber(w, WindingField("MaxAJ"), [&] { return double(s.KIns) * double(s.KCool) * 900; });

  // 9. Current-density limit, A/mm2 (runs SizeAuxWire, idle while MaxUc is empty).
  WriteBoxNumber(w, WindingField("MaxJ"),
                 [&] { return Int(double(s.KIns) * double(s.KCool) * 58) / 10; });

  // 10. Main wire, mm, when none is given.
  if (w.Number(WindingField("Dm")) == 0) {
    WriteBoxNumber(w, WindingField("Dm"), [&] {
      return Int(Sqrt(Div(Div(4 * double(s.ImEst), Pi), w.Number(WindingField("MaxJ")))) * 130 +
                 0.5) /
             100;
    });
  }

  // 11. The rating as typed and the specified efficiency and power factor.
  w.SetText(WindingField("RatedPointValue"), in.Text(WizardField("MarketRating")));
  w.SetText(WindingField("MinEff"), in.Text(WizardField("Eta")));
  w.SetText(WindingField("MinCos"), in.Text(WizardField("CosPhi")));

  // 12. The speed asked: the rated speed estimate.
  if (speedEstimated) w.SetText(WindingField("MinSpeed"), PlainText(s.Nn));

  // 14. Winding type (its handler proposes the coils per pole of both windings).
  w.Select(OptionOf(s.P2n > 369.0f ? WindingType::SingleLayerEqualTurns : WindingType::SineB));

  // 15. Main coils per pole once more (shows that many coil boxes).
  WriteBoxNumber(w, WindingField("MainCoilsPerPole"),
                 [&] { return Int(Div(Div(double(s.S1), 4), double(s.p)) + 1); });

  // 16. Capacitor voltage limit, V; low-voltage supplies take twice the capacitance. Writing
  // the limit sizes the auxiliary wire from the run capacitor as it now stands.
  if (s.U < 170) {
    WriteBoxNumber(w, WindingField("C1"), [&] { return w.Number(WindingField("C1")) * 2; });
    WriteBoxNumber(w, WindingField("C2"), [&] { return w.Number(WindingField("C2")) * 2; });
    WriteBoxNumber(w, WindingField("MaxUc"), [] { return 230; });
  } else {
    WriteBoxNumber(w, WindingField("MaxUc"), [] { return 430; });
  }
  // The auxiliary wire sizing gives the event loop a pass, in which the window may go.
  if (ctx.winding.get() != &w) return;

  // 17. Capacitors by motor type.
  const Single p2n = s.P2n;
  switch (type) {
    case MotorType::YC:
      Grey(w, WindingField("MaxUc"));
      Grey(w, WindingField("C1"));
      WriteBoxNumber(w, WindingField("C2"),
                     [&] { return ByBand(kStartCapacitorYC, kStartCapacitorYCAbove, p2n); });
      break;
    case MotorType::YU:
      Grey(w, WindingField("C1"));
      Grey(w, WindingField("C2"));
      Grey(w, WindingField("MaxUc"));
      break;
    case MotorType::YY:
      Grey(w, WindingField("C2"));
      WriteBoxNumber(w, WindingField("C1"), [&] { return RunCapacitorYY(p2n, s.p); });
      if (ctx.winding.get() != &w) return;
      SizeAuxWire(ctx);
      break;
    case MotorType::YL: {
      const CapacitorPair c = ByBand(kCapacitorsYL, kCapacitorsYLAbove, p2n);
      WriteBoxNumber(w, WindingField("C1"), [&] { return c.run; });
      if (ctx.winding.get() != &w) return;
      WriteBoxNumber(w, WindingField("C2"), [&] { return c.start; });
      SizeAuxWire(ctx);
      break;
    }
  }
}

// Auxiliary wire of a capacitor motor.
// The run capacitor C1 (uF) at the capacitor voltage limit MaxUc (V) carries
// I = MaxUc / |Xc| A; the wire is the bare diameter that carries I at the current-density
// limit MaxJ (A/mm2): d = sqrt(4 I / (pi MaxJ)) mm, to 0.01 mm.
void SizeAuxWire(DesignContext& ctx) {
  if (!ctx.winding) return;
  RunProgress run(ctx);  // a box's hook: ends the run when the capacitor model met a stop
  WindingInput* w = ctx.winding.get();
  const double c1 = w->Number(WindingField("C1"));
  const double maxJ = w->Number(WindingField("MaxJ"));
  const double maxUc = w->Number(WindingField("MaxUc"));
  if (c1 <= 0 || maxJ <= 0 || maxUc <= 0) return;
  if (!Step(ctx.state.C, [&] { return c1; })) return;
  if (CalcCapacitor(ctx) != CalcOutcome::Done) return;
  // the capacitor model gives the event loop a pass, in which the window may go
  if (ctx.winding.get() != w) return;
  const double xc = ctx.state.Xc;
  double current = 0;
  if (xc != 0 && !Step(current, [&] { return std::fabs(Div(maxUc, xc)); })) return;
  WriteBoxNumber(*w, WindingField("Da"),
                 [&] { return Int(Sqrt(Div(Div(4 * current, Pi), maxJ)) * 100 + 0.5) / 100; });
}

}  // namespace veltrano
