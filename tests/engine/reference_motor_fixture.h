// A reference motor made ready for the magnetic circuit without the intake and the main-winding
// check: the design file's fields are typed into the two forms, the inputs and the derived
// geometry are worked into the design state by the lamination formulas, and a main winding is
// designed and checked by the winding formulas (a tooth flux density of 14500 Gs, coil turns
// and wire from the file when it gives them).
//
// Stand-in until the intake and the main-winding check can be run here; kept free of GoogleTest
// so that the benchmark can use it too.
#pragma once
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/forms.h"
#include "materials/enamel.h"
#include "model/context.h"
#include "model/numbers.h"

namespace veltrano::test {

inline std::filesystem::path ReferenceDesignsDir() {
#ifdef VELTRANO_DESIGNS_DIR
  return VELTRANO_DESIGNS_DIR;
#else
  return std::filesystem::path(__FILE__).parent_path() / "../../../shared/designs";
#endif
}

// The two sections of a design file, field name -> box text.
struct DesignFile {
  std::vector<std::pair<std::string, std::string>> design;
  std::map<std::string, std::string> winding;
};

inline DesignFile ParseDesign(std::istream& file) {
  DesignFile out;
  std::string line;
  int section = 0;
  auto trim = [](std::string t) {
    const auto b = t.find_first_not_of(" \t\r");
    const auto e = t.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string{} : t.substr(b, e - b + 1);
  };
  while (std::getline(file, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line == "[DesignInput]") section = 1;
    else if (line == "[WindingInput]") section = 2;
    else {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      std::string field = trim(line.substr(0, eq)), text = trim(line.substr(eq + 1));
      if (section == 1) out.design.emplace_back(field, text);
      else if (section == 2) out.winding[field] = text;
    }
  }
  return out;
}

inline DesignFile ParseDesign(const std::string& text) {
  std::istringstream in(text);
  return ParseDesign(in);
}

inline DesignFile ReadDesignFile(const std::string& name) {
  std::ifstream file(ReferenceDesignsDir() / (name + ".design"));
  if (!file) throw std::runtime_error("no design file " + name);
  return ParseDesign(file);
}

// Types the design input into the wizard's form, in file order.
inline void TypeDesignInput(DesignContext& ctx, const DesignFile& file) {
  DesignInput& in = EnsureDesignInput(ctx);
  for (const auto& [field, text] : file.design) {
    if (field == "MotorType" || field == "InsulationClass" || field == "Cooling" ||
        field == "MarketStandard" || field == "StatorSlotShape" || field == "RotorSlotShape") {
      if (!in.SelectValue(field, text)) throw std::runtime_error("no option " + text);
    } else {
      const std::string control = DesignInput::ControlOf(field);
      if (control.empty()) throw std::runtime_error("no field " + field);
      if (control == "ChkCao" || control == "Check1") in.SetChecked(control, text == "1");
      else in.SetText(control, text);
    }
  }
}

namespace detail {

inline float F(double v) { return static_cast<float>(v); }

// Lower-slot permeance terms of a trapezoidal slot body: width ratio beta, height ratio h.
inline double Kl1(double beta) {
  if (beta == 1.0) return 1.0 / 3.0;
  const double u = 1.0 - beta;
  return 1.0 / 3.0 - (u / 4.0) * (0.25 + 1.0 / (3.0 * u) + 1.0 / (2.0 * u * u) +
                                  1.0 / (u * u * u) + std::log(beta) / (u * u * u * u));
}
inline double Kl2(double beta, double h) {
  const double base = (2.0 * Pi * Pi * Pi - 9.0 * Pi) / 1536.0 / (h * h * h) + (Pi / 16.0) / h;
  if (beta == 1.0) return base;
  const double u = 1.0 - beta;
  return base - (Pi / 8.0) / (u * h) -
         (Pi * Pi / (64.0 * u * h * h) + (Pi / 8.0) / (u * u * h)) * std::log(beta);
}

}  // namespace detail

// The inputs and the derived geometry, from the wizard's boxes as they read now.
inline void WorkGeometry(DesignContext& ctx) {
  using detail::F;
  DesignInput& in = EnsureDesignInput(ctx);
  DesignState& s = ctx.state;
  auto num = [&](const char* c) { return in.Number(c); };

  s.U = ReadIntegerOr0(in.Text("TxtU"));
  s.f = ReadIntegerOr0(in.Text("Txtf"));
  s.p = ReadIntegerOr0(in.Text("Txtp"));
  s.S1 = ReadIntegerOr0(in.Text("TxtS1"));
  s.S2 = ReadIntegerOr0(in.Text("TxtS2"));
  const double p = s.p;
  const float d1 = F(num("TxtD1"));
  float d1x = F(num("TxtD1x")), d1y = F(num("TxtD1y"));
  if (d1x <= 0) d1x = d1;
  if (d1y <= 0) d1y = d1;
  s.D1ef = in.flatAtSmallSlot() ? d1 : F((8.0 * d1 + d1x + d1y) / 10.0);
  s.Di1 = F(num("TxtDi1"));
  s.g = F(num("Txtg"));
  float di2 = F(num("TxtDi2"));
  s.L1 = F(num("TxtL1"));
  s.L2 = F(num("TxtL2"));
  s.SK = F(num("TxtSK"));
  s.D2 = F(s.Di1 - 2.0 * s.g);
  if (s.p == 2) di2 = F(di2 / 3.0);

  // core steel: loss figure with the annealing adjustment, gap addition d
  static const std::map<std::string, double> kLoss{
      {"DR400-50", 1.65}, {"DR420-50", 1.8}, {"DR450-50", 1.85}, {"DR490-50", 2},
      {"DR510-50", 2.1},  {"DR530-50", 2.2}, {"50W310", 1.2},    {"50W350", 1.35},
      {"50W470", 1.8},    {"50W540", 2.05},  {"50W600", 2.3},    {"50W700", 2.7},
      {"50W800", 3.05},   {"50W1000", 3.8},  {"50W1300", 4.95},  {"DT1纯铁", 6},
      {"10#钢板", 8},     {"1-1.75薄板", 10}, {"铸钢或厚板", 12}};
  const std::string grade = in.steelGrade();
  const bool w50 = Is50WGrade(grade);
  double gapAdd = 0;
  s.KLoss = F(kLoss.at(grade));
  if (in.annealed()) s.KLoss = F(w50 ? s.KLoss / 2.0 : s.KLoss * 1.15);
  else {
    s.KLoss = F(w50 ? s.KLoss / 1.5 : s.KLoss * 2.15);
    gapAdd = w50 ? 0.006 : 0.008;
  }
  s.Tau = F(Pi * s.Di1 / p);
  s.t1 = F(Pi * s.Di1 / s.S1);
  s.t2 = F(Pi * s.D2 / s.S2);

  // stator slot, tooth and yoke
  const bool statorPear = in.statorSlot() == StatorSlotShape::Pear;
  s.W10 = F(num("TxtW10"));
  s.W11 = F(num("TxtW11"));
  s.d10 = F(num("Txtd10"));
  s.d11 = F(num("Txtd11"));
  const float r13 = F(num("TxtR13")), d14 = F(num("Txtd14"));
  const float w13 = statorPear ? F(2.0 * r13) : F(num("TxtW13"));
  auto toothWidth = [](float a, float b) { return F(std::min(a, b) + std::fabs(a - b) / 3.0); };
  {
    const double rim = s.Di1 + 2.0 * s.d10 + 2.0 * s.d11;
    s.Wt1 = toothWidth(F(Pi * rim / s.S1 - s.W11), F(Pi * (rim + 2.0 * d14) / s.S1 - w13));
  }
  s.Ht1 = F(static_cast<double>(s.d10) + s.d11 + d14);
  s.Hc1 = statorPear ? F((s.D1ef - s.Di1) / 2.0 - s.Ht1 - 0.8 * r13)
                     : F((s.D1ef - s.Di1) / 2.0 - s.d10 - s.d11 - d14);
  s.Lc1 = F(Pi * (s.D1ef - s.Hc1) / 2.0 / p);

  // rotor slot, tooth and yoke
  const RotorSlotShape rotor = in.rotorSlot();
  float r21 = 0, r23 = 0, d21 = 0, d24 = 0, w23 = 0;
  switch (rotor) {
    case RotorSlotShape::Pear:
      s.W20 = F(num("TxtW20lx"));
      r21 = F(num("Txtr21lx"));
      r23 = F(num("Txtr23lx"));
      s.d20 = F(num("Txtd20lx"));
      d24 = F(num("Txtd24lx"));
      s.W21 = F(2.0 * r21);
      w23 = F(2.0 * r23);
      d21 = r21;
      break;
    case RotorSlotShape::FlatBottom:
      s.W20 = F(num("TxtW20pd"));
      s.W21 = F(num("TxtW21pd"));
      w23 = F(num("TxtW23pd"));
      s.d20 = F(num("Txtd20pd"));
      d21 = F(num("Txtd21pd"));
      d24 = F(num("Txtd24pd"));
      break;
    case RotorSlotShape::Round:
      s.W20 = F(num("TxtW20yx"));
      s.d20 = F(num("Txtd20yx"));
      r21 = F(num("Txtr21yx"));
      s.W21 = F(2.0 * r21);
      break;
  }
  if (rotor == RotorSlotShape::Round) {
    s.Wt2 = F(Pi * (s.D2 - 2.0 * s.d20 - 2.0 * r21) / s.S2 - 2.0 * r21);
    s.Ht2 = F(2.0 * r21 / 3.0);
    s.Hc2 = F((s.D2 - di2) / 2.0 - s.d20 - 1.8 * r21);
    s.As2 = F(Pi * r21 * r21);
  } else {
    const double rim = s.D2 - 2.0 * s.d20 - 2.0 * d21;
    s.Wt2 = toothWidth(F(Pi * rim / s.S2 - s.W21), F(Pi * (rim - 2.0 * d24) / s.S2 - w23));
    if (rotor == RotorSlotShape::Pear) {
      s.Ht2 = F(static_cast<double>(s.d20) + r21 + d24);
      s.Hc2 = F((s.D2 - di2) / 2.0 - s.d20 - r21 - 0.8 * r23 - d24);
      s.As2 = F((static_cast<double>(r21) + r23) * d24 +
                (Pi / 2.0) * (static_cast<double>(r21) * r21 + static_cast<double>(r23) * r23));
    } else {
      s.Ht2 = F(static_cast<double>(s.d20) + d21 + d24);
      s.Hc2 = F((s.D2 - di2) / 2.0 - s.Ht2);
      s.As2 = F(0.5 * ((static_cast<double>(s.W20) + s.W21) * d21 +
                       (static_cast<double>(s.W21) + w23) * d24));
    }
  }
  s.Lc2 = F(Pi * (di2 + s.Hc2) / 2.0 / p);

  // end ring
  const float dri = F(num("TxtDri")), dre = F(num("TxtDre"));
  s.DR = F((static_cast<double>(dri) + dre) / 2.0);
  const double k = dri / static_cast<double>(s.DR);
  s.KR = F(0.5 * p * (1 - k) * (1 + std::pow(k, p)) / (1 - std::pow(k, p)));
  s.AR = F(0.5 * F(num("Txtlr")) * (F(num("Txthr")) + 0.5 * (static_cast<double>(dre) - dri)));

  // lower-slot permeances
  {
    const float beta = F(s.W11 / static_cast<double>(w13)), h = F(d14 / static_cast<double>(w13));
    const float kl1 = F(detail::Kl1(beta)), kl2 = F(detail::Kl2(beta, h));
    const double den = (Pi / 8.0) / h + (1.0 + beta) / 2.0;
    s.LamLx1 = F(h * (static_cast<double>(kl1) + kl2) / (den * den));
    s.LamPd1 = F(4.0 * h * kl1 / ((1.0 + beta) * (1.0 + beta)));
  }
  if (rotor != RotorSlotShape::Round) {
    const double beta = F(s.W21 / static_cast<double>(w23)), h = F(d24 / static_cast<double>(w23));
    const double kl1 = F(detail::Kl1(beta)), kl2 = F(detail::Kl2(beta, h));
    const double top = (Pi / 8.0) / h * (1.0 - beta * beta) + (1.0 + beta) / 2.0;
    const double kl3 = F((Pi / 4.0) / h * top * top +
                         ((4.0 + 3.0 * Pi * Pi) * beta * beta / (32.0 * h * h)) * top +
                         (14.0 * Pi * Pi * Pi + 39.0 * Pi) / 1536.0 / (h * h * h) * beta * beta *
                             beta * beta);
    const double den = (Pi / 8.0) / h * (1.0 + beta * beta) + (1.0 + beta) / 2.0;
    s.LamLx2 = F(h * (kl1 + kl2 + kl3) / (den * den));
    s.LamPd2 = F(2.0 * d21 / (static_cast<double>(s.W21) + s.W20) +
                 4.0 * h * kl1 / ((1.0 + beta) * (1.0 + beta)));
  }

  // Carter factors, pole area, effective gap, end-turn diameter, slot area
  auto carter = [&](double t, double b) {
    const double a = t * (4.4 * s.g + 0.75 * b);
    return F(a / (a - b * b));
  };
  const float kd1 = carter(s.t1, s.W10);
  const float kd2 = carter(s.t2, s.W20 <= 0.04f ? F(s.W21 / 3.0) : s.W20);
  const float kd = F(static_cast<double>(kd1) * kd2);
  s.Ap = F(s.Tau * (static_cast<double>(s.L1) + s.L2) / 2.0);
  s.GapEf = F(static_cast<double>(kd) * s.g + kd * gapAdd);
  s.Dav = F(s.Di1 + 1.55 * (static_cast<double>(s.d10) + s.d11 + d14));
  s.Aslot = statorPear ? F(Pi * std::pow(10.0 * r13 - 0.2, 2) / 2.0 +
                           (10.0 * d14 - 1.15) * ((10.0 * s.W11 - 0.2) + (20.0 * r13 - 0.2)) / 2.0)
                       : F((10.0 * d14 - 1.15) * ((10.0 * s.W11 - 0.2) + (10.0 * w13 - 0.2)) / 2.0);

  // resistivities in use
  const bool hot = in.insulationClass() == InsulationClass::F ||
                   in.insulationClass() == InsulationClass::H;
  const double rho = std::clamp(num("TxtTong"), 2.0, 3.0);
  const double rho2 = std::clamp(2.0 * num("TxtAl"), 2.0, 18.0);
  s.Rho = F(hot ? rho * 1.13 : rho);
  s.Rho2 = F(hot ? rho2 * 1.13 : rho2);
}

// A main winding checked as the main-winding check leaves it: Wm, Nm, Span, Lav, Ksq, Am, Rm1
// and the EMF ratio Ke. Coil turns and wire come from the file or, when it gives none, from
// the design formulas at a stator-tooth flux density of 14500 Gs with the file's slot fill.
inline void WorkMainWinding(DesignContext& ctx, const DesignFile& file) {
  using detail::F;
  DesignState& s = ctx.state;
  DesignInput& in = EnsureDesignInput(ctx);
  const double p = s.p;
  const std::string type = file.winding.at("WindingType");
  const bool classA = type == "SineA";
  const double ymax = s.S1 / p / 2.0 - (classA ? 0.0 : 0.5);
  const int coils = static_cast<int>(ReadNumber(file.winding.at("MainCoilsPerPole")));
  auto pitch = [&](double y) { return std::sin(p * Pi / s.S1 * y); };

  std::vector<double> turns;
  float dm = 0;
  if (file.winding.count("MainCoilTurns")) {
    std::istringstream list(file.winding.at("MainCoilTurns"));
    for (double n; list >> n;) turns.push_back(n);
    dm = F(ReadNumber(file.winding.at("Dm")));
  } else {
    std::vector<double> kp;
    for (int i = 0; i < coils && ymax - i >= 0; ++i) kp.push_back(pitch(ymax - i));
    std::vector<double> weight = kp;
    if (classA) weight[0] /= 2.0;
    double sumKp = 0;
    for (double w : weight) sumKp += w;
    double sumFK = 0, span = 0;
    std::vector<double> frac;
    for (std::size_t i = 0; i < kp.size(); ++i) {
      frac.push_back(type == "SingleLayerEqualTurns" ? 1.0 / sumKp : weight[i] / sumKp);
      sumFK += frac[i] * kp[i];
      span += frac[i] * 2.0 * (ymax - static_cast<double>(i));
    }
    const double lav = s.L1 + Pi * s.Dav * span * 1.4 / s.S1;
    const double am = 0.7853981633975 * 0.5 * 0.5;
    const double phiSet =
        0.95 * (static_cast<double>(s.L1) + s.L2) / 2.0 * s.S1 * s.Wt1 * 14500.0 * (2.0 / Pi) / p;
    const double ke0 = std::max(0.7, 1.0 - s.Rho * lav / (6.6 * am * s.U));
    const double wm = 4.5 * s.U * ke0 / s.f / phiSet * 1e7 / p / 2.0;
    for (double fr : frac) turns.push_back(std::floor(fr * wm / sumFK + 0.5));
    double d = std::floor(std::sqrt(s.Aslot * ReadNumber(file.winding.at("MaxSlotFill")) / 100.0 /
                                    turns[0]) * 100.0 + 2.0) / 100.0;
    if (classA) d /= std::sqrt(2.0);
    dm = F(std::floor((d - CalcEnamelIncrease(F(d))) * 100.0 + 0.5) / 100.0);
  }

  // the check
  double wm = 0, total = 0, nSpan = 0, sumN2 = 0;
  int i = 0;
  for (double y = ymax; y >= 0; y -= 1.0, ++i) {
    const double n = i < static_cast<int>(turns.size()) ? turns[i] : 0.0;
    wm += n * pitch(y);
    total += n;
    nSpan += n * 2.0 * y;
    sumN2 += n * n;
  }
  s.Wm = F(wm);
  s.Nm = static_cast<Integer>(total);
  s.Span = F(nSpan / total);
  s.Lav = F(s.L1 + Pi * s.Dav * s.Span * 1.4 / s.S1);
  s.Ksq = F(sumN2 / (static_cast<double>(s.Wm) * s.Wm) * s.S1 / 4.0 / p);
  s.Dm = dm;
  s.Am = F(0.7853981633975 * dm * dm);
  s.Rm1 = F(s.Rho * 2.0 * p * s.Nm * s.Lav * 1e-4 / (Pi / 4.0 * dm * dm));

  // input-power estimate by the rated-point basis, then the EMF ratio
  const std::string basis = file.winding.at("RatedPointBasis");
  const double rated = ReadNumber(file.winding.at("RatedPointValue"));
  const double eff = in.Number("TxtEff");
  double pest = rated / eff * 100.0;
  if (basis == "InputPower") pest = rated;
  if (basis == "InputCurrent") pest = rated * s.U * in.Number("TxtCosn");
  s.Ke = F(1.0 - pest * s.Rm1 / (static_cast<double>(s.U) * s.U));
}

// The whole preparation: forms typed, geometry and main winding worked, the winding window's
// fields typed over its defaults.
inline void PrepareMotor(DesignContext& ctx, const DesignFile& file) {
  TypeDesignInput(ctx, file);
  WorkGeometry(ctx);
  WindingInput& win = EnsureWindingInput(ctx);
  for (const auto& [field, text] : file.winding) {
    const std::string control = WindingInput::ControlOf(field);
    if (control == "TxtPfw" || control == "TxtCaoman" || control == "Txt2n") win.SetText(control, text);
  }
  WorkMainWinding(ctx, file);
}

inline void PrepareReferenceMotor(DesignContext& ctx, const std::string& name) {
  PrepareMotor(ctx, ReadDesignFile(name));
}

}  // namespace veltrano::test
