#include "engine/performance/performance_curves.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/forms/forms.h"
#include "engine/input/rating_readings.h"
#include "engine/performance/circuit_model.h"
#include "engine/performance/operating_point.h"
#include "engine/performance/point_report.h"
#include "engine/run/run_progress.h"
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

namespace {

constexpr const char* kNeedsMaximumRun = "请先算最大点性能";

// Steps 3 and 4: the grid, the speed axis and the five value axes with their titles, ticks and
// labels, at draw width 1.
void DrawAxes(const DesignState& s, CurvePage page, Integer f, Integer p, Picture& chart) {
  const Rgb black = PaletteColour(kPaletteBlack);
  chart.SetForeColour(black);
  chart.Text(kSpeedTitleX, kSpeedTitleY, std::string(kSpeedAxisTitle));
  for (int k = 0; k <= 100; k += 10) {
    chart.SetForeColour(PaletteColour(kPaletteLightGrey));
    chart.Line(k, 0, k, 100);
    chart.Line(0, k, 100, k);
    chart.SetForeColour(black);
    chart.Line(k, 0, k, -3);
    if (const std::optional<Double> speed = SpeedAxisLabel(f, p, k))
      chart.Text(k - 3, -3, PrintForm(*speed));
  }
  chart.Line(0, 0, 100, 0);

  for (const CurveQuantity q : kCurveQuantities) {
    const ValueAxis axis = ValueAxisOf(page, q);
    chart.SetForeColour(PaletteColour(axis.colour));
    chart.Line(axis.x, 0, axis.x, 100);
    chart.Text(axis.titleX, 110, std::string(axis.title));
    for (int k = 0; k <= 100; k += 10) {
      chart.Line(axis.x, k, axis.x - 2, k);
      chart.Text(axis.labelX, k, PrintForm(ValueAxisLabel(s, page, q, k)));
    }
  }
}

// The whole run of one page's curves.
void DrawPerformanceCurves(DesignContext& ctx, CurvePage page) {
  const bool main = page == CurvePage::Main;
  const OperatingPoint& point = main ? kMainWindingPoint : kTwoWindingPoint;
  DesignState& s = ctx.state;
  if (point.MaxOutput(s) == 0.0f) {
    ctx.host.Message(kNeedsMaximumRun, kNeedsMaximumRun, MsgIcon::Exclamation, MsgButtons::Ok);
    return;
  }
  // The full scales of the power factor and the efficiency are their maxima.
  if (ImpossibleFigures(s.CosMax, s.EffMax)) return StopAtImpossibleFigures(ctx);
  ResultPanel& panel = main ? ctx.mainPanel : ctx.auxPanel;
  panel.Clear();

  // The speed labels take the frequency and the poles as the wizard's boxes read now.
  const RatingReadings r = ReadRatings(ctx);
  Picture chart;
  chart.SetScale(kChartLeft, kChartTop, kChartWidth, kChartHeight);
  chart.SetDrawWidth(1);
  DrawAxes(s, page, static_cast<Integer>(r.f), static_cast<Integer>(r.p), chart);

  // The full scales stay as the maximum run left them; the colours are fixed per quantity.
  Double fullScale[std::size(kCurveQuantities)];
  Rgb colour[std::size(kCurveQuantities)];
  for (std::size_t i = 0; i < std::size(kCurveQuantities); ++i) {
    fullScale[i] = CurveFullScale(s, kCurveQuantities[i]);
    colour[i] = PaletteColour(ValueAxisOf(page, kCurveQuantities[i]).colour);
  }

  chart.SetDrawWidth(2);
  bool stopped = false;
  ForEachCurveSlip(page, [&](Single slip) {
    if (stopped) return;
    if (point.EvaluateAt(ctx, slip) == CalcOutcome::Stopped) {
      stopped = true;
      return;
    }
    // On both windings a negative torque plots nothing at that slip.
    if (!main && s.Tc < 0.0f) return;
    const double x = CurveX(slip);
    for (std::size_t i = 0; i < std::size(kCurveQuantities); ++i) {
      const std::optional<Double> y = CurvePercent(CurveValue(s, page, kCurveQuantities[i]),
                                                   fullScale[i]);
      if (!y || !InsidePlot(x, *y)) continue;
      chart.SetForeColour(colour[i]);
      chart.Point(x, *y);
    }
  });
  if (stopped) return;

  // The chart is drawn over what the panel keeps as its picture, then the whole is captured as
  // the panel's picture (what lay under the chart as an image of the panel's size) and saved
  // as the file temtu, its drawing kept with it for the printer. A save that fails is skipped.
  panel.Draw(chart);
  panel.CaptureDrawing(ctx.host);
  panel.Clear();
  if (ctx.host.SavePanelPicture(panel, ctx.sheet.PathOf(kCurvePictureFile)) && panel.Background())
    ctx.sheet.KeepCurveDrawing(*panel.Background());
}

}  // namespace

void DrawMainPerformanceCurves(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a stop was met
  if (CircuitMissing(ctx)) return;  // no circuit of this winding to draw from
  DrawPerformanceCurves(ctx, CurvePage::Main);
}
void DrawTwoWindingPerformanceCurves(DesignContext& ctx) {
  RunProgress run(ctx);
  if (CircuitMissing(ctx)) return;
  DrawPerformanceCurves(ctx, CurvePage::TwoWindings);
}

}  // namespace veltrano
