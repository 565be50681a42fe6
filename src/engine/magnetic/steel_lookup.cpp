#include "engine/magnetic/steel_lookup.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/run/run_control.h"
#include "materials/curves.h"
#include "model/checked.h"

namespace veltrano {
namespace {

// A grade's name and its curve with the correction.
struct GradeCurve {
  std::string_view grade;
  SteelCurve steel;
};

// In the order in which the grade text is matched; the first row that holds it wins.
constexpr std::array<GradeCurve, 19> kGradeCurves{{
    {"DR530-50", {CalcHDR530, 1.0, -0.31}},
    {"DR400-50", {CalcHDR510, 1.0, 0.0}},
    {"DR420-50", {CalcHDR510, 1.0, 0.0}},
    {"DR450-50", {CalcHDR510, 1.0, 0.0}},
    {"DR510-50", {CalcHDR510, 1.0, 0.0}},
    {"DR490-50", {CalcHDR490, 1.0, 0.18}},
    {"50W310", {CalcH50W310, 1.0, 0.0}},
    {"50W350", {CalcH50W350, 1.0, 0.0}},
    {"50W470", {CalcH50W470, 1.0, 0.0}},
    {"50W540", {CalcH50W540, 1.0, 0.0}},
    {"50W600", {CalcH50W540, 1.01, 0.0}},
    {"50W700", {CalcH50W540, 1.02, 0.0}},
    {"50W800", {CalcH50W540, 1.03, 0.0}},
    {"50W1000", {CalcH50W540, 1.04, 0.0}},
    {"50W1300", {CalcH50W540, 1.05, 0.0}},
    {"DT1纯铁", {CalcHPureIron, 1.0, 0.0}},
    {"10#钢板", {CalcHSteel10, 1.0, 0.0}},
    {"1-1.75薄板", {CalcHThinSheet, 1.0, 0.0}},
    {"铸钢或厚板", {CalcHCastSteel, 1.0, 0.0}},
}};

// The loss figure of the reference iron-loss curve.
constexpr double kReferenceLossFigure = 2.1;

// One band of the tooth MMF coefficient: for B up to `upper` (kGs, compared in single
// precision), Kt = a + b * (phi - shift), phi the position of B in its whole-kGs band.
struct ToothBand {
  float upper;
  double a;
  double b;
  double shift;
};

constexpr std::array<ToothBand, 16> kToothBands{{
    {5.0f, 1.1232, -0.0156, 0.0},
    {6.0f, 1.1076, -0.0303, 0.0},
    {7.0f, 1.0773, -0.0392, 0.0},
    {8.0f, 1.0381, -0.0501, 0.0},
    {9.0f, 0.988, -0.0501, 0.0},
    {10.0f, 0.9379, -0.0606, 0.0},
    {11.0f, 0.8773, -0.0659, 0.0},
    {12.0f, 0.8114, -0.0537, 0.0},
    {13.0f, 0.7577, -0.0644, 0.0},
    {14.0f, 0.6933, -0.0425, 0.0},
    {15.0f, 0.6508, -0.0936, 0.0},
    {16.0f, 0.5572, -0.0969, 0.0},
    {17.0f, 0.4603, -0.0436, 0.0},
    {17.4f, 0.4167, -0.02075, 0.0},
    {18.0f, 0.4084, 0.0176, 0.4},
    {19.0f, 0.4164, 0.003, 0.0},
}};
constexpr double kToothAbove19 = 0.42;

// Tooth MMF coefficient at b kGs. The coefficient falls from about 1.12 at 4 kGs to 0.4084 at
// 17.4 kGs and rises slightly to 0.42 above 19 kGs; below 4 kGs the first band repeats.
double ToothCoefficient(float b) {
  // Position within the whole-kGs band: 0 < phi <= 1, 1 on a whole number.
  const double phi = static_cast<double>(b) - (std::ceil(static_cast<double>(b)) - 1.0);
  for (const ToothBand& band : kToothBands)
    if (b <= band.upper) return band.a + band.b * (phi - band.shift);
  return kToothAbove19;
}

}  // namespace

SteelCurve SteelCurveOf(std::string_view grade) {
  for (const GradeCurve& g : kGradeCurves)
    if (g.grade == grade) return g.steel;
  return {};
}

void LookupSteelCurve(DesignContext& ctx, const SteelCurve& steel, Single b) {
  // The magnetizing force, loss and MMF coefficients of the design's steel at b kGs. The
  // grade picks one of the material curves and a small correction of it; the loss is the
  // reference curve scaled by the grade's loss figure; the coefficients turn H into the MMF of
  // a tooth (Kt) or of a yoke path (Cc1, Cc2) and depend on B, the pole count and the yoke
  // height relative to the pole pitch.
  if (YieldAndTestStop(ctx)) return;
  DesignState& s = ctx.state;
  s.PCurve = 0;
  s.Kt = 0;
  s.HCurve = 0;

  const double bd = b;
  if (steel.curve) {
    Step(s.HCurve,
         [&] { return static_cast<double>(steel.curve(b)) * steel.factor + steel.perKGs * bd; });
  }

  Step(s.PCurve, [&] {
    return static_cast<double>(CalcIronLoss(b)) * s.KLoss / kReferenceLossFigure;
  });

  const double b2 = bd * bd;
  if (s.p == 2) {
    Step(s.Cc1, [&] { return Div(71.0 + 200.0 * Div(s.Hc1, s.Tau), b2); });
    Step(s.Cc2, [&] { return Div(71.0 + 120.0 * std::fabs(Div(s.Hc2, s.Tau) - 0.2), b2); });
  } else if (s.p == 4) {
    Step(s.Cc1, [&] { return Div(71.0 + 129.0 * Div(s.Hc1, s.Tau), b2); });
    Step(s.Cc2, [&] { return Div(65.0 + 40.0 * std::fabs(Div(s.Hc2, s.Tau) - 0.15), b2); });
  } else {
    Step(s.Cc1, [&] { return Div(71.0 + 60.0 * Div(s.Hc1, s.Tau), b2); });
    Step(s.Cc2, [&] { return Div(71.0 + 65.0 * Div(s.Hc2, s.Tau), b2); });
  }

  Step(s.Kt, [&] { return ToothCoefficient(b); });
}

}  // namespace veltrano
