#include "engine/performance/maximum_points.h"

#include <initializer_list>
#include <utility>

#include "engine/performance/circuit_model.h"
#include "engine/performance/operating_point.h"
#include "engine/performance/point_report.h"
#include "engine/run/run_progress.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

// A sweep of one of the two models: the point figures are compared in double precision, where
// the single-precision outputs and extremes are exact, so a comparison of two Singles gives
// what it gives in single precision.
struct Sweep {
  const OperatingPoint& point;
  Single step;
  Single end;  // the last slip swept is at most this one
};

constexpr Sweep kMainSweep{kMainWindingPoint, 0.02f, 0.999f};
constexpr Sweep kTwoWindingSweep{kTwoWindingPoint, 0.05f, 0.99f};

// Stores a figure of the model into a single-precision extreme (exact: the figure was one).
void Keep(Single& target, double v) { target = static_cast<Single>(v); }

// The extremes of one model over its running range. Every update is a strict comparison, so
// that of equal extremes at two slips the first one keeps its input power.
void SweepExtremes(DesignContext& ctx, const Sweep& sweep) {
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

  // The estimated slip of maximum torque gives the starting torque, output and input power.
  EstimateCriticalSlip(ctx);
  point.EvaluateAt(ctx, s.SmEst);
  PointFigures at = point.Read(s);
  Keep(s.Tmax, at.t);
  Keep(p2max, at.p2);
  Keep(s.P1max, at.p1);
  Keep(s.P1AtP2max, at.p1);

  // The slip is a single-precision counter and the step is added in single precision.
  for (Single slip = 0.0001f; slip <= sweep.end; slip = slip + sweep.step) {
    point.EvaluateAt(ctx, slip);
    at = point.Read(s);
    if (at.p2 > p2max) {
      Keep(p2max, at.p2);
      Keep(s.P1AtP2max, at.p1);
    }
    if (at.t > s.Tmax) Keep(s.Tmax, at.t);
    if (at.eff > s.EffMax) {
      Keep(s.EffMax, at.eff);
      Keep(s.P1AtEffMax, at.p1);
    }
    if (at.i1 > s.Imax) {
      s.Imax = at.i1;
      Keep(s.P1AtImax, at.p1);
    }
    if (at.cos > s.CosMax) {
      Keep(s.CosMax, at.cos);
      Keep(s.P1AtCosMax, at.p1);
    }
    // The two-winding thermal load is held in double precision; the extremes in single.
    if (at.aj < s.AJmin) {
      Step(s.AJmin, [&] { return at.aj; });
      Keep(s.P1AtAJmin, at.p1);
    }
    if (at.aj > s.AJmax) Step(s.AJmax, [&] { return at.aj; });
    if (at.p1 > s.P1max) Keep(s.P1max, at.p1);
  }
}

}  // namespace

// Maximum points of the main winding alone. Estimate SmEst from R2/Xs, evaluate there, then
// evaluate at the slips 0.0001 + k 0.02 (k = 0 ... 49) and keep the largest torque (kgf cm),
// output and input power (W), efficiency, current (A), power factor and thermal load, the
// smallest thermal load, and the input power at each extreme.
void CalcMainMaximumPoints(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return;  // no circuit of this winding to sweep
  SweepExtremes(ctx, kMainSweep);
  MaximumBlock(ctx, MaximumPage::Main);
}

// Maximum points of both windings: the same at the slips 0.0001 + k 0.05 (k = 0 ... 19).
void CalcTwoWindingMaximumPoints(DesignContext& ctx) {
  RunProgress run(ctx);
  if (CircuitMissing(ctx)) return;
  SweepExtremes(ctx, kTwoWindingSweep);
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
