// The performance curves: torque, power factor, efficiency, line current and thermal load over
// the whole speed range, each in per cent of the largest value the last maximum run recorded.
//
// The chart is drawn into the page's result panel as a drawing in user coordinates (x = 100 s
// from synchronous speed at 0 to standstill at 100, y = per cent of full scale), with the speed
// axis below the plot and the five value axes to its left, each with its title, ticks and
// labels in its colour. The host then renders the panel into a picture, which becomes the
// panel's picture (it stays as the background when the panel is cleared) and is saved as the
// BMP file temtu that the calculation sheet pastes at its end.
//
// The sweeps evaluate the page's model at single-precision slips:
// - main winding alone: 0.00005, 0.00505, ... while s <= 0.99999 (200 slips); every point is
//   plotted, also below the x axis;
// - both windings: 0.008, 0.011, ... up to the first slip above 0.999 (332 slips, the last
//   1.001); a slip with a negative torque plots nothing.
// A curve whose full scale is 0 is left out; the others are drawn, inside the plot only: a point
// left or right of the speed range (the last two-winding slip, past standstill), below 0 (the
// main winding's torque net of the losses near standstill, where the motor cannot run on it) or
// above its full scale is not drawn, so that no curve runs over the labels around the plot.
#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/context.h"
#include "model/picture.h"

namespace veltrano {

enum class CurvePage { Main, TwoWindings };

// The five quantities plotted, in drawing order.
enum class CurveQuantity { Torque, PowerFactor, Efficiency, Current, ThermalLoad };
inline constexpr CurveQuantity kCurveQuantities[] = {
    CurveQuantity::Torque, CurveQuantity::PowerFactor, CurveQuantity::Efficiency,
    CurveQuantity::Current, CurveQuantity::ThermalLoad};

// The chart's user scale: x from -50 at the left edge to 105 at the right edge, y from 110 at
// the top edge to -20 at the bottom edge.
inline constexpr double kChartLeft = -50.0;
inline constexpr double kChartTop = 110.0;
inline constexpr double kChartWidth = 155.0;
inline constexpr double kChartHeight = -130.0;
// The scale the panel is left with after the chart (twips-like units, origin top left).
inline constexpr double kPanelScaleWidth = 7995.0;
inline constexpr double kPanelScaleHeight = 3315.0;

// Indices into the 16-colour standard palette.
inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteDarkRed = 4;
inline constexpr int kPaletteLightGrey = 7;
inline constexpr int kPaletteBlue = 9;
inline constexpr int kPaletteLightCyan = 11;
inline constexpr int kPaletteRed = 12;
inline constexpr int kPaletteLightMagenta = 13;

// One value axis: its line at x, its title at (titleX, 110), its labels at (labelX, k) for the
// grid lines k = 0, 10, ..., 100, all in its palette colour. `name` is the short name used to
// list the chart ("T", "Cos", "Eff", "I1", "AJ").
struct ValueAxis {
  CurveQuantity quantity;
  std::string_view name;
  double x;
  std::string_view title;
  double titleX;
  double labelX;
  int colour;
};
ValueAxis ValueAxisOf(CurvePage page, CurveQuantity q);

// The speed axis: its title at (43, -10); the label of grid line k at (k - 3, -3).
inline constexpr std::string_view kSpeedAxisTitle = "转速(r/min)";
inline constexpr double kSpeedTitleX = 43.0;
inline constexpr double kSpeedTitleY = -10.0;

// The speed at grid line k (k = 0 at synchronous speed, 100 at standstill), r/min:
// Int(120 f / p (100 - k) / 100). Empty when it cannot be formed (no poles).
std::optional<Double> SpeedAxisLabel(Integer f, Integer p, int k);

// The label of a value axis at grid line k, from the full scales of the last maximum run:
// torque Int(Tmax 98/100 k)/1000 N m; power factor Int(Int(CosMax 100 k)/100)/100; efficiency
// in per cent, Int(Int(EffMax 100) k/100) on the main page and Int(Int(EffMax 100 k)/100) on
// the auxiliary page; current Int(k Int(100 Imax)/100)/100 A; thermal load Int(AJmax k/100).
Double ValueAxisLabel(const DesignState& s, CurvePage page, CurveQuantity q, int k);

// The slips swept, in order: each one the previous plus the step, added in single precision.
std::vector<Single> CurveSlips(CurvePage page);

// The page's model quantity and its full scale (the largest value of the last maximum run):
// main winding T, Cosn, Eff, I1, Ajm; both windings Tc, Cosc, Effc, I1c, AJ.
Double CurveValue(const DesignState& s, CurvePage page, CurveQuantity q);
Double CurveFullScale(const DesignState& s, CurveQuantity q);

// The height of a point, 100 value / full scale; empty when the full scale is 0 (or the
// quotient is not finite).
std::optional<Double> CurvePercent(Double value, Double fullScale);

// The x of a slip on the chart: 100 s.
inline Double CurveX(Single slip) { return 100.0 * double(slip); }

// True when the point (x, y) lies in the plot, the square 0...100 x 0...100 with its frame.
inline bool InsidePlot(Double x, Double y) { return x >= 0 && x <= 100 && y >= 0 && y <= 100; }

// Button "曲线(&X)" of the main page (after its deletion of temtu) and the quick design: the
// chart of the main winding alone into `Picture1`. Needs a maximum run on the main page
// (`P2max` non-zero), else the warning "请先算最大点性能" and nothing else. Without a magnetic
// circuit of the main winding (CircuitMissing) it draws nothing and says nothing: its button is
// off.
void DrawMainPerformanceCurves(DesignContext& ctx);

// Button "曲线(&X)" of the auxiliary page and the quick design: the chart of both windings into
// `Picture2`. Needs `P2maxc` non-zero, else the same warning; nothing without a magnetic circuit.
void DrawTwoWindingPerformanceCurves(DesignContext& ctx);

}  // namespace veltrano
