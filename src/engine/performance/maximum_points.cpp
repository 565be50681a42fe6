#include "engine/performance/maximum_points.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "engine/performance/circuit_model.h"
#include "engine/performance/extreme_search.h"
#include "engine/performance/operating_point.h"
#include "engine/performance/point_report.h"
#include "engine/run/run_progress.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

// A sweep of one of the two models over its running range: the point figures are compared in
// double precision, where the single-precision outputs and extremes are exact, so a comparison
// of two Singles gives what it gives in single precision.
struct Sweep {
  const OperatingPoint& point;
  const SlipRange& range;
};

constexpr Sweep kMainSweep{kMainWindingPoint, kMainRunningRange};
constexpr Sweep kTwoWindingSweep{kTwoWindingPoint, kTwoWindingRunningRange};

// Stores a figure of the model into a single-precision extreme (exact: the figure was one).
void Keep(Single& target, double v) { target = static_cast<Single>(v); }

// The points a run evaluates before it refines: the estimate's point first, then the swept
// slips (51 for the main winding, at most).
constexpr int kMostSamples = 64;
struct Samples {
  std::array<PointFigures, kMostSamples> at;
  std::array<Single, kMostSamples> slip;
  int count = 0;

  void Add(Single s, const PointFigures& figures) {
    if (count == kMostSamples) return;
    slip[count] = s;
    at[count] = figures;
    ++count;
  }
};

// One recorded extreme: the figure and whether its largest or its smallest value is kept.
struct Extreme {
  double PointFigures::*figure;
  bool largest;
  double Value(const PointFigures& at) const { return largest ? at.*figure : -(at.*figure); }
};

// The extreme over the samples, and then over the slips between the samples on either side of
// the best one (from the first slip, and up to the end of the sweep, where the best one has
// no neighbour). The first of equal samples stands, and a slip between the samples replaces
// it only when strictly better. An estimate's point outside the swept range stands as it is.
// A stop ends the refinement (a standing one before it starts): the best point evaluated
// before it stands.
SlipPoint FindExtreme(DesignContext& ctx, const Sweep& sweep, const Samples& samples,
                      const Extreme& e) {
  SlipPoint best{samples.slip[0], e.Value(samples.at[0]), samples.at[0]};
  for (int k = 1; k < samples.count; ++k) {
    const double v = e.Value(samples.at[k]);
    if (v > best.value) best = {samples.slip[k], v, samples.at[k]};
  }
  const SlipRange& range = sweep.range;
  if (ctx.state.StopRequested || best.slip < range.first || best.slip > range.end) return best;
  Single lo = range.first;
  Single hi = range.end;
  for (int k = 0; k < samples.count; ++k) {
    const Single at = samples.slip[k];
    if (at < best.slip && at > lo) lo = at;
    if (at > best.slip && at < hi) hi = at;
  }
  const auto value = [&](const DesignState& s) { return e.Value(sweep.point.Read(s)); };
  RefineExtreme(ctx, sweep.point, lo, hi, value, best);
  return best;
}

// The extremes of one model over its running range: the estimate's point and the swept slips,
// each extreme then refined between the samples around its best. The model is left at the
// last swept slip, as the sweep left it. A stop (standing, or met in an evaluation or a
// refinement) ends the run there: the extremes stay at their start values, none of the
// unfinished sweep is recorded (CalcOutcome::Stopped).
CalcOutcome SweepExtremes(DesignContext& ctx, const Sweep& sweep) {
  const OperatingPoint& point = sweep.point;
  DesignState& s = ctx.state;
  Single& p2max = point.MaxOutput(s);

  s.Tmax = 0.0f;
  p2max = 0.0f;
  s.P1AtP2max = 0.0f;
  s.P1max = 0.0f;
  s.EffMax = 0.0f;
  s.P1AtEffMax = 0.0f;
  s.Imax = 0.0;
  s.P1AtImax = 0.0f;
  s.CosMax = 0.0f;
  s.P1AtCosMax = 0.0f;
  s.AJmax = 0.0f;
  s.AJmin = kThermalLoadStart;
  s.P1AtAJmin = 0.0f;
  s.SmEst = 0.0f;

  // The estimated slip of maximum torque first, then the sweep. The slip is a single-precision
  // counter and the step is added in single precision.
  Samples samples;
  if (EstimateCriticalSlip(ctx) != CalcOutcome::Done) return CalcOutcome::Stopped;
  if (point.EvaluateAt(ctx, s.SmEst) != CalcOutcome::Done) return CalcOutcome::Stopped;
  samples.Add(s.SmEst, point.Read(s));
  Single last = s.SmEst;
  for (Single slip = sweep.range.first; slip <= sweep.range.end; slip = slip + sweep.range.step) {
    if (point.EvaluateAt(ctx, slip) != CalcOutcome::Done) return CalcOutcome::Stopped;
    samples.Add(slip, point.Read(s));
    last = slip;
  }

  const SlipPoint output = FindExtreme(ctx, sweep, samples, {&PointFigures::p2, true});
  const SlipPoint torque = FindExtreme(ctx, sweep, samples, {&PointFigures::t, true});
  const SlipPoint efficiency = FindExtreme(ctx, sweep, samples, {&PointFigures::eff, true});
  const SlipPoint current = FindExtreme(ctx, sweep, samples, {&PointFigures::i1, true});
  const SlipPoint cosPhi = FindExtreme(ctx, sweep, samples, {&PointFigures::cos, true});
  const SlipPoint coolest = FindExtreme(ctx, sweep, samples, {&PointFigures::aj, false});
  const SlipPoint hottest = FindExtreme(ctx, sweep, samples, {&PointFigures::aj, true});
  const SlipPoint input = FindExtreme(ctx, sweep, samples, {&PointFigures::p1, true});
  // a refinement that met a stop ended where it stood: none of its extremes is the motor's
  if (s.StopRequested) return CalcOutcome::Stopped;

  Keep(p2max, output.at.p2);
  Keep(s.P1AtP2max, output.at.p1);
  Keep(s.Tmax, torque.at.t);
  // These start from 0 (the smallest thermal load from above any real one) and take only a
  // value beyond it: a motor with no positive efficiency keeps 0, which its curve then lacks.
  if (efficiency.at.eff > s.EffMax) {
    Keep(s.EffMax, efficiency.at.eff);
    Keep(s.P1AtEffMax, efficiency.at.p1);
  }
  if (current.at.i1 > s.Imax) {
    s.Imax = current.at.i1;
    Keep(s.P1AtImax, current.at.p1);
  }
  if (cosPhi.at.cos > s.CosMax) {
    Keep(s.CosMax, cosPhi.at.cos);
    Keep(s.P1AtCosMax, cosPhi.at.p1);
  }
  // The two-winding thermal load is held in double precision; the extremes in single.
  if (coolest.at.aj < s.AJmin) {
    Step(s.AJmin, [&] { return coolest.at.aj; });
    Keep(s.P1AtAJmin, coolest.at.p1);
  }
  if (hottest.at.aj > s.AJmax) Step(s.AJmax, [&] { return hottest.at.aj; });
  Keep(s.P1max, input.at.p1);

  // the model's point as the sweep left it
  return point.EvaluateAt(ctx, last);
}

}  // namespace

// Maximum points of the main winding alone. Estimate SmEst from R2/Xs, evaluate there, then
// evaluate at the slips 0.0001 + k 0.02 (k = 0 ... 49); the largest torque (kgf cm), output and
// input power (W), efficiency, current (A), power factor and thermal load, and the smallest
// thermal load, each refined between the slips around its best one, with the input power at
// each extreme.
void CalcMainMaximumPoints(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return;  // no circuit of this winding to sweep
  if (SweepExtremes(ctx, kMainSweep) != CalcOutcome::Done) return;
  MaximumBlock(ctx, MaximumPage::Main);
}

// Maximum points of both windings: the same at the slips 0.0001 + k 0.05 (k = 0 ... 19).
void CalcTwoWindingMaximumPoints(DesignContext& ctx) {
  RunProgress run(ctx);
  if (CircuitMissing(ctx)) return;
  if (SweepExtremes(ctx, kTwoWindingSweep) != CalcOutcome::Done) return;
  MaximumBlock(ctx, MaximumPage::Aux);
}

// The maximum torque in N m is Int(Tmax 98)/1000 from kgf cm, its multiple Int(Tmax/Tn
// 1000)/1000; every other figure Int(x 1000)/1000. The main page prints the efficiency as a
// fraction, the auxiliary page in per cent to 0.1 % with its unit; the main page's file line of
// the output power names it P2max; the panel ends with one empty line (two on the main page).
void MaximumBlock(DesignContext& ctx, MaximumPage page) {
  const DesignState& s = ctx.state;
  if (ImpossibleFigures(s.CosMax, s.EffMax)) return StopAtImpossibleFigures(ctx);
  const bool mainPage = page == MaximumPage::Main;
  ResultPanel& panel = mainPage ? ctx.mainPanel : ctx.auxPanel;
  const int channel = mainPage ? kDanxingChannel : kFuChannel;
  const Single p2max = mainPage ? s.P2max : s.P2maxc;

  // A line printed alike to the panel and the file.
  const auto both = [&](std::initializer_list<PrintItem> items) {
    panel.Print(items);
    ctx.sheet.Print(channel, items);
  };

  Line([&] { both({}); });
  Line([&] { both({"最  大"}); });
  Line([&] {
    const Single torque = TorqueNm(s.Tmax);
    const Single multiple = Cut(Div(s.Tmax, s.Tn), 1000.0, 1000.0);
    both({"   最大扭矩Tmax=", Semi, torque, Semi, "N.m", Comma, "最大扭矩倍数", Semi, multiple, Semi,
          "倍"});
  });
  Line([&] { both({}); });
  Line([&] {
    const Single power = Cut3(p2max);
    const Single input = Cut3(s.P1AtP2max);
    panel.Print({"   最大输出功率", Semi, power, Semi, "W", Comma, "输入功率", Semi, input, Semi, "W"});
    ctx.sheet.Print(channel, {mainPage ? "   最大输出功率P2max=" : "   最大输出功率", Semi, power,
                              Semi, "W", Comma, "输入功率", Semi, input, Semi, "W"});
  });
  Line([&] {
    const Single input = Cut3(s.P1AtEffMax);
    if (mainPage) {
      both({"   最大效率", Semi, Cut3(s.EffMax), Comma, "输入功率", Semi, input, Semi, "W"});
    } else {
      both({"   最大效率", Semi, Percent(s.EffMax), Semi, "%", Comma, "输入功率", Semi, input, Semi,
            "W"});
    }
  });
  Line([&] {
    both({"   最大功率因数", Semi, Cut3(s.CosMax), Comma, "输入功率", Semi, Cut3(s.P1AtCosMax), Semi,
          "W"});
  });
  Line([&] {
    both({"   最大电流", Semi, Cut3(s.Imax), Comma, "输入功率", Semi, Cut3(s.P1AtImax), Semi, "W"});
  });
  Line([&] {
    both({"   最小发热", Semi, Cut3(s.AJmin), Comma, "输入功率", Semi, Cut3(s.P1AtAJmin), Semi, "W"});
  });
  panel.Print({});
  if (mainPage) panel.Print({});
}

}  // namespace veltrano
