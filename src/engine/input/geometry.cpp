#include "engine/input/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/forms/forms.h"
#include "model/checked.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

struct GradeLoss {
  std::string_view grade;
  double loss;
};
constexpr std::array<GradeLoss, 19> kLossFigures{{
    {"DR400-50", 1.65}, {"DR420-50", 1.8},  {"DR450-50", 1.85}, {"DR490-50", 2},
    {"DR510-50", 2.1},  {"DR530-50", 2.2},  {"50W310", 1.2},    {"50W350", 1.35},
    {"50W470", 1.8},    {"50W540", 2.05},   {"50W600", 2.3},    {"50W700", 2.7},
    {"50W800", 3.05},   {"50W1000", 3.8},   {"50W1300", 4.95},  {"DT1纯铁", 6},
    {"10#钢板", 8},     {"1-1.75薄板", 10}, {"铸钢或厚板", 12},
}};

double D(Single v) { return static_cast<double>(v); }
double D(Integer v) { return static_cast<double>(v); }

// A box of the wizard read as a Single; 0 when it holds no number or one a Single cannot hold.
double ReadSingleOr0(const DesignInput& in, const std::string& box) {
  bool overflow = false;
  double v = ReadBoxNumber(in.Text(box), &overflow);
  float held = 0.0f;
  if (overflow || !Fits(held, v)) return 0.0;
  return v;
}

// Tooth width from its widths at the two ends of the slot body: the narrower plus a third of
// the difference.
double ToothWidth(const ToothEnds& e) {
  const double lo = std::min(e.top, e.bottom);
  const double hi = std::max(e.top, e.bottom);
  return lo + (hi - lo) / 3.0;
}

ToothEnds HeldEnds(double top, double bottom) {
  ToothEnds e;
  if (!Fits(e.top, top)) throw ArithmeticFailure{"Store", top};
  if (!Fits(e.bottom, bottom)) throw ArithmeticFailure{"Store", bottom};
  return e;
}

// First lower-slot permeance term of a slot body narrowing by the ratio beta (top / bottom).
double LowerSlotKL1(Single beta) {
  if (beta == 1.0f) return 1.0 / 3.0;
  const double b = beta;
  const double m = 1.0 - b;
  return 1.0 / 3.0 -
         (m / 4.0) * (0.25 + Div(1.0, 3.0 * m) + Div(1.0, 2.0 * m * m) + Div(1.0, m * m * m) +
                      Div(Log(b), m * m * m * m));
}

// Second lower-slot permeance term, of the body ratio beta and the relative height h
// (body height / bottom width).
double LowerSlotKL2(Single beta, Single hSingle) {
  const double h = hSingle;
  const double first = Div((2.0 * Pi * Pi * Pi - 9.0 * Pi) / 1536.0, h * h * h) + Div(Pi / 16.0, h);
  if (beta == 1.0f) return first;
  const double b = beta;
  const double m = 1.0 - b;
  return first - Div(Pi / 8.0, m * h) -
         (Div(Pi * Pi, 64.0 * m * h * h) + Div(Pi / 8.0, m * m * h)) * Log(b);
}

// Carter factor of a slotted surface of slot pitch t and opening w over the gap g.
double Carter(double t, double g, double w) {
  const double n = t * (4.4 * g + 0.75 * w);
  return Div(n, n - w * w);
}

const char* MotorTypeText(MotorType t) {
  switch (t) {
    case MotorType::YY: return "     单相电容运转电机 ";
    case MotorType::YC: return "     单相电容起动电机 ";
    case MotorType::YU: return "     单相电阻起动电机 ";
    case MotorType::YL: return "     单相双值电容电机 ";
  }
  return "";
}

const char* InsulationText(InsulationClass c) {
  switch (c) {
    case InsulationClass::E: return "    E级绝缘";
    case InsulationClass::B: return "    B级绝缘";
    case InsulationClass::F: return "    F级绝缘";
    case InsulationClass::H: return "    H级绝缘";
  }
  return "";
}

const char* CoolingText(CoolingMode c) {
  switch (c) {
    case CoolingMode::Submersible: return "  潜水电机";
    case CoolingMode::SelfCooled: return "  自冷电机";
    case CoolingMode::FanCooled: return "  风冷电机";
    case CoolingMode::HighTemperature: return "  高温工作";
  }
  return "";
}

const char* MarketText(MarketStandard m) {
  switch (m) {
    case MarketStandard::China: return "  参照中国大陆用户一般惯例进行设计";
    case MarketStandard::NorthAmerica: return "  参照美国用户一般惯例进行设计";
    case MarketStandard::Custom: return "  自定义设计";
    case MarketStandard::Europe: return "  参照欧盟用户一般惯例进行设计";
    case MarketStandard::Japan: return "  参照日本用户一般惯例进行设计";
    case MarketStandard::Korea: return "  参照韩国用户一般惯例进行设计";
  }
  return "";
}

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::optional<double> SteelLossFigure(std::string_view grade) {
  for (const GradeLoss& g : kLossFigures)
    if (g.grade == grade) return g.loss;
  return std::nullopt;
}

// Effective outer diameter of a lamination that may be trimmed to flats: the round part counts
// eight tenths, each size across the flats one tenth; with the flats at the small slots the
// yoke keeps its full depth and D1 holds.
void DeriveOuterDiameter(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  double x = ReadSingleOr0(in, WizardField("D1x"));
  double y = ReadSingleOr0(in, WizardField("D1y"));
  Step(s.D1x, [&] { return x <= 0.0 ? D(s.D1) : x; });
  Step(s.D1y, [&] { return y <= 0.0 ? D(s.D1) : y; });
  Step(s.D1ef, [&] {
    if (in.flatAtSmallSlot()) return D(s.D1);
    return (8.0 * D(s.D1) + D(s.D1x) + D(s.D1y)) / 10.0;
  });
}

void DeriveRotorOuterDiameter(DesignContext& ctx) {
  DesignState& s = ctx.state;
  Step(s.D2, [&] { return D(s.Di1) - 2.0 * D(s.g); });
}

// Core loss figure of the grade, adjusted for whether the laminations were annealed after
// punching (the 50W grades and the others each by their own factor). An unannealed lamination
// also has a damaged edge layer, taken as a small addition to the air gap.
// Pitches on the bore: pole pitch and stator slot pitch on Di1, rotor slot pitch on D2.
double DeriveCoreSteelAndPitches(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  const std::string& grade = in.steelGrade();
  const bool is50W = Is50WGrade(grade);
  double gapAddition = 0.0;
  if (std::optional<double> loss = SteelLossFigure(grade)) {
    double k = *loss;
    if (in.annealed()) {
      k = is50W ? k / 2.0 : k * 1.15;
    } else if (is50W) {
      k = k / 1.5;
      gapAddition = 0.006;
    } else {
      k = k * 2.15;
      gapAddition = 0.008;
    }
    Step(s.KLoss, [&] { return k; });
  }
  Step(s.Tau, [&] { return Div(Pi * D(s.Di1), D(s.p)); });
  Step(s.t1, [&] { return Div(Pi * D(s.Di1), D(s.S1)); });
  Step(s.t2, [&] { return Div(Pi * D(s.D2), D(s.S2)); });
  return gapAddition;
}

ToothEnds StatorToothEnds(const DesignState& s) {
  const double top = D(s.Di1) + 2.0 * D(s.d10) + 2.0 * D(s.d11);
  return HeldEnds(Div(Pi * top, D(s.S1)) - D(s.W11),
                  Div(Pi * (top + 2.0 * D(s.d14)), D(s.S1)) - D(s.W13));
}

ToothEnds RotorToothEnds(const DesignState& s, RotorSlotShape shape) {
  if (shape == RotorSlotShape::Round) {
    const double w =
        Div(Pi * (D(s.D2) - 2.0 * D(s.d20) - 2.0 * D(s.R21)), D(s.S2)) - 2.0 * D(s.R21);
    return HeldEnds(w, w);
  }
  const double top = D(s.D2) - 2.0 * D(s.d20) - 2.0 * D(s.d21);
  return HeldEnds(Div(Pi * top, D(s.S2)) - D(s.W21),
                  Div(Pi * (top - 2.0 * D(s.d24)), D(s.S2)) - D(s.W23));
}

// Stator tooth: the width a third of the way from its narrow end, the height of the slot, the
// yoke left between the slot bottom and the effective outer diameter (a pear slot's round
// bottom counts with 0.8 R13), and the mean yoke flux path per pole.
void DeriveStatorToothAndYoke(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  const bool pear = in.statorSlot() == StatorSlotShape::Pear;
  Step(s.Wt1, [&] { return ToothWidth(StatorToothEnds(s)); });
  Step(s.Ht1, [&] { return D(s.d10) + D(s.d11) + D(s.d14); });
  Step(s.Hc1, [&] {
    const double half = (D(s.D1ef) - D(s.Di1)) / 2.0;
    if (pear) return half - D(s.Ht1) - 0.8 * D(s.R13);
    return half - D(s.d10) - D(s.d11) - D(s.d14);
  });
  Step(s.Lc1, [&] { return Div(Pi * (D(s.D1ef) - D(s.Hc1)) / 2.0, D(s.p)); });
}

// Rotor tooth and yoke, by the rotor slot shape; the yoke reaches down to the shaft hole Di2.
void DeriveRotorToothAndYoke(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  const RotorSlotShape shape = in.rotorSlot();
  Step(s.Wt2, [&] { return ToothWidth(RotorToothEnds(s, shape)); });
  if (shape == RotorSlotShape::Round) {
    Step(s.Ht2, [&] { return 2.0 * D(s.R21) / 3.0; });
    Step(s.Hc2, [&] { return (D(s.D2) - D(s.Di2)) / 2.0 - D(s.d20) - 1.8 * D(s.R21); });
  } else if (shape == RotorSlotShape::Pear) {
    Step(s.Ht2, [&] { return D(s.d20) + D(s.R21) + D(s.d24); });
    Step(s.Hc2, [&] {
      return (D(s.D2) - D(s.Di2)) / 2.0 - D(s.d20) - D(s.R21) - 0.8 * D(s.R23) - D(s.d24);
    });
  } else {
    Step(s.Ht2, [&] { return D(s.d20) + D(s.d21) + D(s.d24); });
    Step(s.Hc2, [&] { return (D(s.D2) - D(s.Di2)) / 2.0 - D(s.Ht2); });
  }
  Step(s.Lc2, [&] { return Div(Pi * (D(s.Di2) + D(s.Hc2)) / 2.0, D(s.p)); });
}

// The cage (bar and end-ring cross-sections, the end-ring factor that refers the ring
// resistance to the bars), the lower-slot permeance coefficients of the slot bodies, the Carter
// factors of both slotted surfaces with the effective gap, the pole area, the diameter on which
// the end turns lie, and the stator slot area left for conductors (mm²) after the lining and
// the wedge allowance.
void DeriveCageSlotsAndGap(DesignContext& ctx, double gapAddition) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  const RotorSlotShape rotor = in.rotorSlot();
  const bool pearStator = in.statorSlot() == StatorSlotShape::Pear;

  Step(s.As2, [&] {
    switch (rotor) {
      case RotorSlotShape::Pear:
        return (D(s.R21) + D(s.R23)) * D(s.d24) +
               (Pi / 2.0) * (D(s.R21) * D(s.R21) + D(s.R23) * D(s.R23));
      case RotorSlotShape::FlatBottom:
        return 0.5 * ((D(s.W20) + D(s.W21)) * D(s.d21) + (D(s.W21) + D(s.W23)) * D(s.d24));
      case RotorSlotShape::Round:
        break;
    }
    return Pi * D(s.R21) * D(s.R21);
  });

  Step(s.DR, [&] { return (D(s.Dri) + D(s.Dre)) / 2.0; });
  Step(s.KR, [&] {
    const double k = Div(D(s.Dri), D(s.DR));
    const double kp = Pow(k, D(s.p));
    return Div(0.5 * D(s.p) * (1.0 - k) * (1.0 + kp), 1.0 - kp);
  });
  Step(s.AR, [&] { return 0.5 * D(s.lr) * (D(s.hr) + 0.5 * (D(s.Dre) - D(s.Dri))); });

  // Stator slot body below the wedge.
  Step(s.Beta1, [&] { return Div(D(s.W11), D(s.W13)); });
  Step(s.HB1, [&] { return Div(D(s.d14), D(s.W13)); });
  Step(s.KL1, [&] { return LowerSlotKL1(s.Beta1); });
  Step(s.KL2, [&] { return LowerSlotKL2(s.Beta1, s.HB1); });
  Step(s.LamLx1, [&] {
    const double h = s.HB1, b = s.Beta1;
    const double den = Div(Pi / 8.0, h) + (1.0 + b) / 2.0;
    return Div(h * (D(s.KL1) + D(s.KL2)), den * den);
  });
  Step(s.LamPd1, [&] {
    const double h = s.HB1, b = s.Beta1;
    return Div(4.0 * h * D(s.KL1), (1.0 + b) * (1.0 + b));
  });

  // Rotor slot body; a round slot's permeance is a constant of the slot-permeance step.
  if (rotor != RotorSlotShape::Round) {
    Step(s.Beta2, [&] { return Div(D(s.W21), D(s.W23)); });
    Step(s.HB2, [&] { return Div(D(s.d24), D(s.W23)); });
    Step(s.KL1r, [&] { return LowerSlotKL1(s.Beta2); });
    Step(s.KL2r, [&] { return LowerSlotKL2(s.Beta2, s.HB2); });
    Step(s.KL3r, [&] {
      const double h = s.HB2, b = s.Beta2;
      const double w = Div(Pi / 8.0, h) * (1.0 - b * b) + (1.0 + b) / 2.0;
      return Div(Pi / 4.0, h) * w * w + Div((4.0 + 3.0 * Pi * Pi) * b * b, 32.0 * h * h) * w +
             Div((14.0 * Pi * Pi * Pi + 39.0 * Pi) / 1536.0, h * h * h) * b * b * b * b;
    });
    Step(s.LamLx2, [&] {
      const double h = s.HB2, b = s.Beta2;
      const double den = Div(Pi / 8.0, h) * (1.0 + b * b) + (1.0 + b) / 2.0;
      return Div(h * (D(s.KL1r) + D(s.KL2r) + D(s.KL3r)), den * den);
    });
    Step(s.LamPd2, [&] {
      const double h = s.HB2, b = s.Beta2;
      return Div(2.0 * D(s.d21), D(s.W21) + D(s.W20)) +
             Div(4.0 * h * D(s.KL1r), (1.0 + b) * (1.0 + b));
    });
  }

  // Carter factors; a rotor slot that is closed or nearly so acts with a third of its width.
  Step(s.Kd1, [&] { return Carter(D(s.t1), D(s.g), D(s.W10)); });
  Step(s.Kd2, [&] {
    const double b2 = s.W20 <= 0.04f ? D(s.W21) / 3.0 : D(s.W20);
    return Carter(D(s.t2), D(s.g), b2);
  });
  Step(s.Kd, [&] { return D(s.Kd1) * D(s.Kd2); });
  Step(s.Ap, [&] { return D(s.Tau) * (D(s.L1) + D(s.L2)) / 2.0; });
  Step(s.GapEf, [&] { return D(s.Kd) * D(s.g) + D(s.Kd) * gapAddition; });
  Step(s.Dav, [&] { return D(s.Di1) + 1.55 * (D(s.d10) + D(s.d11) + D(s.d14)); });
  Step(s.Aslot, [&] {
    const double w11 = 10.0 * D(s.W11) - 0.2;
    const double body = 10.0 * D(s.d14) - 1.15;
    if (pearStator) {
      const double r = 10.0 * D(s.R13) - 0.2;
      return Pi * r * r / 2.0 + body * (w11 + (20.0 * D(s.R13) - 0.2)) / 2.0;
    }
    return body * (w11 + (10.0 * D(s.W13) - 0.2)) / 2.0;
  });
}

void ClearOtherRotorShapes(DesignState& s, RotorSlotShape shape) {
  switch (shape) {
    case RotorSlotShape::Pear:
      return;
    case RotorSlotShape::FlatBottom:
      s.R21 = s.R23 = 0.0f;
      return;
    case RotorSlotShape::Round:
      s.R23 = s.W23 = s.d21 = s.d24 = 0.0f;
      s.Beta2 = s.HB2 = s.KL1r = s.KL2r = s.KL3r = s.LamLx2 = s.LamPd2 = 0.0f;
      return;
  }
}

// Masses in g: the steel of the square blank, the net stator and rotor laminations (the rotor
// taken with the stator stack length; the slot area in mm² divided by 50, as the sheet always
// did) and the cast aluminium of bars and rings.
void DeriveMasses(DesignContext& ctx) {
  DesignState& s = ctx.state;
  Step(s.Gfe, [&] { return Int(7.85 * (D(s.D1ef) * D(s.D1ef)) * D(s.L1)); });
  Step(s.Gfe1, [&] {
    const double ro = D(s.D1ef) / 2.0, ri = D(s.Di1) / 2.0;
    return 7.85 * (Pi * ro * ro - Pi * ri * ri - D(s.S1) * D(s.Aslot) / 50.0) * D(s.L1);
  });
  Step(s.Gfe2, [&] {
    const double ro = D(s.D2) / 2.0, ri = D(s.Di2) / 2.0;
    return 7.85 * (Pi * ro * ro - Pi * ri * ri - D(s.S2) * D(s.As2)) * D(s.L1);
  });
  Step(s.Gal, [&] {
    return Int(2.7 * (D(s.L2) * D(s.S2) * D(s.As2) + 2.0 * Pi * D(s.DR) * D(s.AR)));
  });
}

// Resistivities in use (1e-6 ohm cm): the winding conductor within its range, the cage term
// (twice the aluminium resistivity) within twice the aluminium's, both raised by 13 % for the
// hotter classes F and H. The intake has refused values outside the ranges, so the bounds only
// hold what it let through.
void DeriveResistivities(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  const InsulationClass cls = in.insulationClass();
  const double hot = (cls == InsulationClass::F || cls == InsulationClass::H) ? 1.13 : 1.0;
  Step(s.Rho, [&] {
    double r = Checked(ReadBoxNumber(in.Text(WizardField("RhoW"))));
    r = std::clamp(r, kWindingResistivity.low, kWindingResistivity.high);
    return r * hot;
  });
  Step(s.Rho2, [&] {
    double r = Checked(2.0 * ReadBoxNumber(in.Text(WizardField("RhoAl"))));
    r = std::clamp(r, 2.0 * kAluminiumResistivity.low, 2.0 * kAluminiumResistivity.high);
    return r * hot;
  });
}

void InputBlockHead(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  SheetFiles& f = ctx.sheet;
  constexpr int ch = kDataChannel;
  f.StartBlock(ch);
  f.Print(ch, {std::string(MotorTypeText(in.motorType())), Semi, s.MotorModel, Semi,
               std::string(" 设计计算单")});
  f.Print(ch, {});
  const CalendarDate today = ctx.today ? ctx.today() : LocalToday();
  f.Print(ch, {TwoDigits(today.month) + "-" + TwoDigits(today.day) + "-" +
                   std::to_string(today.year),
               Semi, std::string(kInputBlockTitle)});
  f.Print(ch, {});
  f.Print(ch, {std::string("************************输入数据************************")});
  f.Print(ch, {});
  f.Print(ch, {std::string("额定数据")});
  std::string ratingName = "  输出功率", ratingUnit = "W";
  switch (in.market()) {
    case MarketStandard::NorthAmerica:
    case MarketStandard::Japan:
      ratingName = "  输入电流";
      ratingUnit = "A";
      break;
    case MarketStandard::Europe:
      ratingName = "  输入功率";
      break;
    default:
      break;
  }
  f.Print(ch, {std::string("    电压"),
               Semi,
               s.U,
               Semi,
               std::string("V"),
               Semi,
               std::string("  频率"),
               Semi,
               s.f,
               Semi,
               std::string("Hz"),
               Semi,
               std::string("  极数"),
               Semi,
               s.p,
               Semi,
               std::string("极"),
               Semi,
               ratingName,
               Semi,
               NumberText(in.Text(WizardField("MarketRating"))),
               Semi,
               ratingUnit});
  f.Print(ch, {});
  f.Print(ch, {std::string("工作条件")});
  f.Print(ch, {std::string(InsulationText(in.insulationClass())), Semi,
               std::string(CoolingText(in.cooling())), Semi,
               std::string(MarketText(in.market()))});
  f.Print(ch, {});
  f.Print(ch, {std::string("基本参数")});
  f.Print(ch, {std::string("    定子直径"), Semi, s.D1, Semi, std::string("cm"), Semi,
               std::string("  X向尺寸"), Semi, s.D1x, Semi, std::string("cm"), Semi,
               std::string("  Y向尺寸"), Semi, s.D1y, Semi, std::string("cm")});
  // Di2 is still the typed value here: the two-pole reduction comes after this line.
  f.Print(ch, {std::string("    定子内径"), Semi, s.Di1, Semi, std::string("cm"), Semi,
               std::string("  气隙尺寸"), Semi, s.g, Semi, std::string("cm"), Semi,
               std::string("  转子内径"), Semi, s.Di2, Semi, std::string("cm")});
}

void InputBlockSlots(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  SheetFiles& f = ctx.sheet;
  constexpr int ch = kDataChannel;
  const std::string cm = "cm ";
  f.Print(ch, {std::string("    定子槽数"), Semi, s.S1, Semi, std::string("槽"), Semi,
               std::string("  转子槽数"), Semi, s.S2, Semi, std::string("槽"), Semi,
               std::string("  定子叠长"), Semi, s.L1, Semi, std::string("cm"), Semi,
               std::string("  转子叠长"), Semi, s.L2, Semi, std::string("cm")});
  f.Print(ch, {});
  if (in.statorSlot() == StatorSlotShape::Pear) {
    f.Print(ch, {std::string("定子梨形槽")});
    f.Print(ch, {std::string("    W10="), Semi, s.W10, Semi, cm, Semi, std::string("  W11="), Semi,
                 s.W11, Semi, cm, Semi, std::string("  R13="), Semi, s.R13, Semi, cm});
  } else {
    f.Print(ch, {std::string("定子平底槽")});
    f.Print(ch, {std::string("    W10="), Semi, s.W10, Semi, cm, Semi, std::string("  W11="), Semi,
                 s.W11, Semi, cm, Semi, std::string("  W13="), Semi, s.W13, Semi, cm});
  }
  f.Print(ch, {std::string("    d10="), Semi, s.d10, Semi, cm, Semi, std::string("  d11="), Semi,
               s.d11, Semi, cm, Semi, std::string("  d14="), Semi, s.d14, Semi, cm});
  f.Print(ch, {});
  switch (in.rotorSlot()) {
    case RotorSlotShape::Pear:
      f.Print(ch, {std::string("转子梨形槽")});
      f.Print(ch, {std::string("    W20="), Semi, s.W20, Semi, cm, Semi, std::string("  R21="),
                   Semi, s.R21, Semi, cm, Semi, std::string("  R23="), Semi, s.R23, Semi, cm});
      f.Print(ch, {std::string("    d20="), Semi, s.d20, Semi, cm, Semi, std::string("  d24="),
                   Semi, s.d24, Semi, cm});
      break;
    case RotorSlotShape::FlatBottom:
      f.Print(ch, {std::string("转子平底槽")});
      f.Print(ch, {std::string("    W20="), Semi, s.W20, Semi, cm, Semi, std::string("  W21="),
                   Semi, s.W21, Semi, cm, Semi, std::string("  W23="), Semi, s.W23, Semi, cm});
      f.Print(ch, {std::string("    d20="), Semi, s.d20, Semi, cm, Semi, std::string("  d21="),
                   Semi, s.d21, Semi, cm, Semi, std::string("  d24="), Semi, s.d24, Semi, cm});
      break;
    case RotorSlotShape::Round: {
      const std::string cm2 = "cm  ";
      f.Print(ch, {std::string("转子圆形槽")});
      f.Print(ch, {std::string("    W20="), Semi, s.W20, Semi, cm2, Semi, std::string("  R21="),
                   Semi, s.R21, Semi, cm2, Semi, std::string("  d20="), Semi, s.d20, Semi, cm2});
      break;
    }
  }
  f.Print(ch, {});
  f.Print(ch, {std::string("转子端环尺寸")});
  f.Print(ch, {std::string("    端环内径"), Semi, s.Dri, Semi, cm, Semi, std::string("  端环外径"),
               Semi, s.Dre, Semi, std::string("cm"), Semi, std::string("  端环厚度"), Semi, s.lr,
               Semi, std::string("cm")});
  f.Print(ch, {std::string("    上部宽度"), Semi, s.hr, Semi, std::string("cm"), Semi,
               std::string("  斜槽"), Semi, s.SK, Semi, std::string("cm")});
}

void InputBlockMaterials(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);
  SheetFiles& f = ctx.sheet;
  constexpr int ch = kDataChannel;
  f.Print(ch, {});
  f.Print(ch, {std::string("材料参数")});
  f.Print(ch,
          {std::string("    硅钢片材料"), Semi, in.steelGrade(), Semi, std::string("  叠压系数"),
           Semi, NumberText(in.Text(WizardField("Kfe"))), Semi,
           std::string(in.annealed() ? "  冲裁后经过高温退火处理" : "  冲裁后没有高温退火处理")});
}

void InputBlockLastLine(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);
  // The trailing separator leaves the line open: the next file of the sheet continues it.
  ctx.sheet.Print(kDataChannel,
                  {std::string("    绕组导体电阻率"), Semi, NumberText(in.Text(WizardField("RhoW"))), Semi,
                   std::string("E-6欧*cm"), Semi, std::string("  转子铝电阻率"), Semi,
                   NumberText(in.Text(WizardField("RhoAl"))), Semi, std::string("E-6欧*cm"), Semi,
                   std::string("  电容损耗角正切"), Semi, NumberText(in.Text(WizardField("TanDelta"))), Semi});
}

}  // namespace veltrano
