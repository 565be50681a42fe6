#include "engine/performance/performance_curves.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/forms/forms.h"
#include "engine/performance/circuit_model.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// The first slip and the step of each sweep (single precision).
constexpr Single kMainFirstSlip = 0.00005f;
constexpr Single kMainStep = 0.005f;
constexpr Single kMainLastAtMost = 0.99999f;
constexpr Single kTwoStartSlip = 0.005f;  // the step is added before the first evaluation
constexpr Single kTwoStep = 0.003f;
constexpr Single kTwoEndAbove = 0.999f;  // the sweep ends once a slip above this was evaluated

// Calls `visit` with every slip of the page's sweep, in order.
template <class Visit>
void ForEachCurveSlip(CurvePage page, Visit&& visit) {
  if (page == CurvePage::Main) {
    for (Single s = kMainFirstSlip; s <= kMainLastAtMost; s = s + kMainStep) visit(s);
    return;
  }
  Single s = kTwoStartSlip;
  do {
    s = s + kTwoStep;
    visit(s);
  } while (!(s > kTwoEndAbove));
}

}  // namespace

ValueAxis ValueAxisOf(CurvePage page, CurveQuantity q) {
  switch (q) {
    case CurveQuantity::Torque:
      return {q, "T", 0.0, "T,N.m", -5.0, -9.0, kPaletteLightCyan};
    case CurveQuantity::PowerFactor:
      return {q, "Cos", -10.0, "Cosφ", -17.0, -19.0, kPaletteDarkRed};
    case CurveQuantity::Efficiency:
      return {q, "Eff", -20.0, "η(%)", -28.0, -26.0, kPaletteLightMagenta};
    case CurveQuantity::Current:
      return {q, "I1", -30.0, "I1(A)", page == CurvePage::Main ? -38.0 : -39.0, -40.0, kPaletteRed};
    case CurveQuantity::ThermalLoad:
      break;
  }
  return {CurveQuantity::ThermalLoad, "AJ", -40.0, "AJ", -46.0, -50.0, kPaletteBlue};
}

std::optional<Double> SpeedAxisLabel(Integer f, Integer p, int k) {
  if (p == 0) return std::nullopt;
  return Int(120.0 * f / p * (100 - k) / 100.0);
}

Double ValueAxisLabel(const DesignState& s, CurvePage page, CurveQuantity q, int k) {
  switch (q) {
    case CurveQuantity::Torque:
      return Int(double(s.Tmax) * 98.0 / 100.0 * k) / 1000.0;
    case CurveQuantity::PowerFactor:
      return Int(Int(double(s.CosMax) * 100.0 * k) / 100.0) / 100.0;
    case CurveQuantity::Efficiency:
      if (page == CurvePage::Main) return Int(Int(double(s.EffMax) * 100.0) * k / 100.0);
      return Int(Int(double(s.EffMax) * 100.0 * k) / 100.0);
    case CurveQuantity::Current:
      return Int(k * Int(100.0 * s.Imax) / 100.0) / 100.0;
    case CurveQuantity::ThermalLoad:
      break;
  }
  return Int(double(s.AJmax) * k / 100.0);
}

std::vector<Single> CurveSlips(CurvePage page) {
  std::vector<Single> slips;
  ForEachCurveSlip(page, [&](Single s) { slips.push_back(s); });
  return slips;
}

Double CurveValue(const DesignState& s, CurvePage page, CurveQuantity q) {
  const bool main = page == CurvePage::Main;
  switch (q) {
    case CurveQuantity::Torque: return main ? s.T : s.Tc;
    case CurveQuantity::PowerFactor: return main ? s.Cosn : s.Cosc;
    case CurveQuantity::Efficiency: return main ? s.Eff : s.Effc;
    case CurveQuantity::Current: return main ? s.I1 : s.I1c;
    case CurveQuantity::ThermalLoad: break;
  }
  return main ? s.Ajm : s.AJ;
}

Double CurveFullScale(const DesignState& s, CurveQuantity q) {
  switch (q) {
    case CurveQuantity::Torque: return s.Tmax;
    case CurveQuantity::PowerFactor: return s.CosMax;
    case CurveQuantity::Efficiency: return s.EffMax;
    case CurveQuantity::Current: return s.Imax;
    case CurveQuantity::ThermalLoad: break;
  }
  return s.AJmax;
}

std::optional<Double> CurvePercent(Double value, Double fullScale) {
  if (fullScale == 0.0) return std::nullopt;
  const double y = 100.0 * value / fullScale;
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

void DrawMainPerformanceCurves(DesignContext&) {}
void DrawTwoWindingPerformanceCurves(DesignContext&) {}

}  // namespace veltrano
