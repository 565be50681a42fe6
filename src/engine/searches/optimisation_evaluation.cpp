#include "engine/searches/optimisation_evaluation.h"

#include <algorithm>
#include <cmath>

#include "engine/forms/forms.h"
#include "engine/performance/circuit_model.h"
#include "engine/performance/extreme_search.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/operating_point.h"
#include "engine/run/run_control.h"
#include "engine/searches/aux_grids.h"
#include "engine/searches/grid.h"
#include "engine/searches/optimisation_blocks.h"
#include "engine/searches/optimisation_grids.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/capacitor.h"
#include "engine/windings/coil_layout.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {

OptimisationLimits ReadOptimisationLimits(DesignContext& ctx) {
  const DesignInput& in = EnsureDesignInput(ctx);  // before the winding window (forms.h)
  const WindingInput& w = EnsureWindingInput(ctx);
  OptimisationLimits l;
  l.type = in.motorType();
  l.ratedTarget = w.ratedPointBasis() == RatedPointBasis::OutputPower
                      ? w.Number(WindingField("RatedPointValue"))
                      : double(ctx.state.P2n);
  Fits(l.minEff, w.Number(WindingField("MinEff")));
  Fits(l.minCos, w.Number(WindingField("MinCos")));
  Fits(l.maxAJ, w.Number(WindingField("MaxAJ")));
  l.maxAJDouble = w.Number(WindingField("MaxAJ"));
  Fits(l.minSpeed, w.Number(WindingField("MinSpeed")));
  Fits(l.minTmax, w.Number(WindingField("MinTmax")));
  Fits(l.minTst, w.Number(WindingField("MinTst")));
  Fits(l.maxIst, w.Number(WindingField("MaxIst")));
  Fits(l.maxUc, w.Number(WindingField("MaxUc")));
  l.maxUcValue = w.Number(WindingField("MaxUc"));
  l.c1 = w.Number(WindingField("C1"));
  l.c2 = w.Number(WindingField("C2"));
  l.wizardOutput = in.Number(WizardField("P2n"));
  l.typedTanDelta = TypedTanDelta(ctx);
  l.layout = ReadAuxLayout(EnsureWindingInput(ctx));
  return l;
}

namespace {

// Passes of a slip search before it gives up: far more than any search on a sound model takes
// (a few tens), so that a model whose output never crosses the target cannot hold the run.
constexpr int kMaxSearchPasses = 1000;
// The largest slip a running point may take; a search beyond it has lost its point.
constexpr Single kMaxRunningSlip = 1.0f;

// The model at its slip as it stands; false on a stop (the outputs are those of the point
// before).
bool Run(DesignContext& ctx, const OperatingPoint& m) { return m.Evaluate(ctx) == CalcOutcome::Done; }
bool RunAt(DesignContext& ctx, const OperatingPoint& m, Single slip) {
  m.Slip(ctx.state) = slip;
  return Run(ctx, m);
}

enum class Outcome {
  Found,     // the point is reached
  Missed,    // no point: the candidate fails
  EndStep,   // no point, and none for the rest of the step
  Stopped,   // a stop was requested
};

// One pass of a stepping search: the bound, a pass of the event loop with the stop test, the
// slip raised by 0.0005 and the model.
Outcome StepUp(DesignContext& ctx, const OperatingPoint& m, int& passes) {
  Single& slip = m.Slip(ctx.state);
  if (++passes > kMaxSearchPasses || slip > kMaxRunningSlip) return Outcome::Missed;
  if (StopAfterYield(ctx)) return Outcome::Stopped;
  slip = slip + 0.0005f;
  return Run(ctx, m) ? Outcome::Found : Outcome::Stopped;
}

// The rated point by stepping: the slip from the line through the outputs at 0.01 and 0.11
// (0.005 below its crossing of `target`), raised by 0.0005 until the output exceeds 0.998
// target (a negative output ends the step), then refined by s = s target / P until the output
// is within 0.1 % of the target; a refinement that meets no output starts again from the line's
// estimate (`s0` when that is not positive) and steps up past 0.998 target.
Outcome RatedPointByStepping(DesignContext& ctx, const OperatingPoint& m, double target,
                             Single s0) {
  DesignState& s = ctx.state;
  Single& slip = m.Slip(s);
  if (!RunAt(ctx, m, 0.01f)) return Outcome::Stopped;
  const double pLow = m.P2(s);
  if (!RunAt(ctx, m, 0.11f)) return Outcome::Stopped;
  const double pHigh = m.P2(s);
  const auto estimate = [&] {
    Fits(slip, 0.105 + 0.1 * fast::Div(target - pHigh, std::fabs(pHigh - pLow)));
  };
  const Single upper = static_cast<Single>(0.998 * target);
  const double tolerance = static_cast<Single>(0.001);

  estimate();
  int passes = 0;
  do {
    const Outcome o = StepUp(ctx, m, passes);
    if (o != Outcome::Found) return o;
    if (m.P2(s) < 0.0f) return Outcome::EndStep;
  } while (m.P2(s) <= upper);

  passes = 0;
  do {
    if (++passes > kMaxSearchPasses) return Outcome::Missed;
    Fits(slip, double(slip) * fast::Div(target, m.P2(s)));
    if (StopAfterYield(ctx)) return Outcome::Stopped;
    if (!Run(ctx, m)) return Outcome::Stopped;
    if (m.P2(s) <= 0.0f) {
      estimate();
      if (slip <= 0.0f) slip = s0;
      int more = 0;
      do {
        const Outcome o = StepUp(ctx, m, more);
        if (o != Outcome::Found) return o;
      } while (!(m.P2(s) > upper));
      return Outcome::Found;
    }
  } while (std::fabs(m.P2(s) - target) / target > tolerance);
  return Outcome::Found;
}

// The no-load point of the two-winding model for a capacitor-run candidate, aimed at the
// wizard's rated output `p2n` (W): the slip from the line through the outputs at 0.001 and
// 0.011 (0.0001 where that gives 0), raised by 0.0005 while the output is not positive, then
// s = s (P2n - P2c)/P2n until the output is at most 0.1 % of P2n; a refinement that meets no
// output starts again from the line's estimate and steps up to a positive output.
Outcome TwoWindingNoLoad(DesignContext& ctx, double p2n) {
  const OperatingPoint& m = kTwoWindingPoint;
  DesignState& s = ctx.state;
  if (!RunAt(ctx, m, 0.001f)) return Outcome::Stopped;
  const double pa = s.P2c;
  if (!RunAt(ctx, m, 0.011f)) return Outcome::Stopped;
  const double pb = s.P2c;
  const auto estimate = [&] {
    Fits(s.Slipc, 0.0001 - 0.01 * fast::Div(pa, std::fabs(pb - pa)));
  };
  const auto stepToPositive = [&] {
    int passes = 0;
    do {
      const Outcome o = StepUp(ctx, m, passes);
      if (o != Outcome::Found) return o;
    } while (!(s.P2c > 0.0f));
    return Outcome::Found;
  };

  estimate();
  if (s.Slipc == 0.0f) s.Slipc = 0.0001f;
  if (const Outcome o = stepToPositive(); o != Outcome::Found) return o;

  const Single near = static_cast<Single>(0.001 * p2n);
  int passes = 0;
  do {
    if (++passes > kMaxSearchPasses) return Outcome::Missed;
    if (StopAfterYield(ctx)) return Outcome::Stopped;
    Fits(s.Slipc, double(s.Slipc) * fast::Div(p2n - s.P2c, p2n));
    if (!Run(ctx, m)) return Outcome::Stopped;
    if (s.P2c <= 0.0f) {
      estimate();
      if (s.Slipc <= 0.0f) s.Slipc = 0.0001f;
      return stepToPositive();
    }
  } while (s.P2c > near);
  return Outcome::Found;
}

// The distribution of the result winding: the auxiliary one over the `AuxCoilsPerPole`
// outermost positions of the main winding's Ymax (KpCoil, FracCoilA, SumKp), SumFK (with the
// auxiliary fractions for the start-type motors, the main ones for the capacitor-run motors),
// Span (with the main fractions) and Lava. It depends on nothing of the candidate.
void FormResultDistribution(DesignState& s, const AuxLayout& layout, bool startType) {
  FormAuxDistribution(s, s.FracCoilA, layout, s.AuxCoilsPerPole);
  Fits(s.Lava, FormSpanSums(s, startType ? s.FracCoilA : s.FracCoil, s.AuxCoilsPerPole));
}

// The coil turns of the result winding, NaCoil(y) = Int(FracCoilA(y) Nm a + 0.5), and their
// total Na. False when the total is still 0 after a position (the outermost coil gets no
// turns): the coil list is then empty.
bool FormResultTurns(DesignState& s) {
  s.Na = 0;
  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const int idx = PositionIndex(PositionY(s.Ymax, k));
    Single& turns = CoilAt(s.NaCoil, idx);
    AuxCoilTurns(CoilValue(s.FracCoilA, idx), s.Nm, s.a, 1.0, 1.0, turns);
    Fits(s.Na, CInt(double(s.Na) + turns));
    if (s.Na == 0) {
      s.DistA.clear();
      return false;
    }
  }
  return true;
}

// The candidate written last in this step: it goes into the files when the step ends.
class StepResult {
 public:
  StepResult(DesignContext& ctx, OptimisationForm form) : ctx_(ctx), form_(form) {}

  // A candidate passed every test: its winding is formed. False when it has no turns: the
  // step ends, what passed before it is written and it is not.
  bool Pass(const AuxLayout& layout) {
    DesignState& s = ctx_.state;
    FormResultDistribution(s, layout, IsStartTypeForm(form_));
    // The texts of the pending result are formed from the coil turns that this candidate's
    // replace: a candidate without turns writes the pending one first.
    Single outerTurns = 0.0f;
    AuxCoilTurns(CoilValue(s.FracCoilA, PositionIndex(s.Ymax)), s.Nm, s.a, 1.0, 1.0,
                 outerTurns);
    if (outerTurns == 0.0f) Write();
    if (!FormResultTurns(s)) return false;
    pending_ = {true, s.a, s.Da, s.Ra1, s.C, s.Gcu};
    return true;
  }

  // Writes the pending result (once). Returns the winding of the result written last in the
  // step (none when nothing was written).
  OptimisedWinding Write() {
    if (pending_.any) {
      written_ = WriteOptimisationResult(ctx_, form_, pending_);
      pending_.any = false;
    }
    return written_;
  }

 private:
  DesignContext& ctx_;
  OptimisationForm form_;
  OptimisationResult pending_;
  OptimisedWinding written_;
};

// The maximum output (W) of the two-winding model at the point it last evaluated, the estimated
// critical slip: the mechanical power of both fields from the branch currents (the auxiliary one
// seen through the ratio a), less the mechanical loss and half the core and surface loss.
double MaximumOutput(const DesignState& s) {
  const double currents = double(s.ImRe) * s.ImRe + double(s.ImIm) * s.ImIm +
                          double(s.a) * s.a * (double(s.IaRe) * s.IaRe + double(s.IaIm) * s.IaIm);
  const double cross = 2.0 * s.a * (double(s.ImRe) * s.IaIm - double(s.ImIm) * s.IaRe);
  return ((double(s.Rf) - s.Rb) * currents + cross * (double(s.Rf) + s.Rb)) * (1.0 - s.Slipc) -
         s.Pfw - s.PFeS / 2.0;
}

// The ratio of the maximum torque to the rated torque reaches the minimum (false also when it
// cannot be formed).
bool TorqueMultipleReaches(Single tmax, Single tn, Single minTmax) {
  const double ratio = fast::Div(tmax, tn);
  return ratio >= minTmax;
}

// A largest figure of the model (`value`: the torque, or the output) as a limit test reads it.
// `figure` comes in as the figure at the estimated critical slip `SmEst`; it stands when
// `meets` accepts it (the peak can only be higher). Otherwise the
// peak is bracketed near that slip; a bracket whose bound (PeakBound) falls short of the limit
// fails at once, and any other is refined until the best point meets the limit or the peak is
// found. `figure` goes out as the highest value found. Stopped on a stop. The model is left at
// the last slip evaluated.
template <class Value, class Meets>
Outcome LargestNearEstimate(DesignContext& ctx, const OperatingPoint& m, const Value& value,
                            const Meets& meets, double& figure) {
  if (meets(figure)) return Outcome::Found;
  Bracket b;
  const bool bracketed = BracketExtreme(ctx, m, {ctx.state.SmEst, figure, {}}, value, b);
  const auto keep = [&] {
    if (b.best.value > figure) figure = b.best.value;
  };
  if (!bracketed) {
    keep();
    return Outcome::Stopped;
  }
  if (meets(b.best.value) || !meets(PeakBound(b))) {
    keep();
    return Outcome::Found;
  }
  const bool refined = RefineExtreme(ctx, m, b.lower.slip, b.upper.slip, value, b.best,
                                     [&](const SlipPoint& p) { return meets(p.value); });
  keep();
  return refined ? Outcome::Found : Outcome::Stopped;
}

}  // namespace

OptimisedWinding EvaluateStartMotorCandidate(DesignContext& ctx) {
  DesignState& s = ctx.state;
  if (StopAfterYield(ctx)) return {};
  s.Slip = 0.0f;
  s.Eff = 0.0f;
  s.I1 = 0.0f;
  s.Cosn = 0.0f;
  s.Tmax = 0.0f;
  s.P2max = 0.0f;
  s.P1max = 0.0f;
  s.EffMax = 0.0f;
  s.P1AtEffMax = 0.0f;
  s.CosMax = 0.0f;
  s.P1AtCosMax = 0.0f;
  s.Imax = 0.0;
  const OptimisationLimits lim = ReadOptimisationLimits(ctx);

  // The running tests on the main winding alone.
  if (EstimateCriticalSlip(ctx) != CalcOutcome::Done) return {};
  if (!RunAt(ctx, kMainWindingPoint, s.SmEst)) return {};
  s.Tmax = s.T;
  s.P2max = s.P2;
  s.P1max = s.P1;
  // The largest torque and output: where the estimate's point falls short of a limit, the
  // peak near it.
  double torque = s.Tmax;
  const auto torqueOf = [](const DesignState& st) { return double(st.T); };
  const auto torqueReaches = [&](double t) {
    return TorqueMultipleReaches(static_cast<Single>(t), s.Tn, lim.minTmax);
  };
  if (LargestNearEstimate(ctx, kMainWindingPoint, torqueOf, torqueReaches, torque) !=
      Outcome::Found)
    return {};
  s.Tmax = static_cast<Single>(torque);
  if (!torqueReaches(torque)) return {};
  Fits(s.P2nInt, CInt(lim.ratedTarget));
  double output = s.P2max;
  const auto outputOf = [](const DesignState& st) { return double(st.P2); };
  const auto outputReaches = [&](double p2) { return !(s.P2nInt > static_cast<Single>(p2)); };
  if (LargestNearEstimate(ctx, kMainWindingPoint, outputOf, outputReaches, output) !=
      Outcome::Found)
    return {};
  s.P2max = static_cast<Single>(output);
  if (!outputReaches(output)) return {};
  if (RatedPointByStepping(ctx, kMainWindingPoint, s.P2nInt, 0.005f) != Outcome::Found) return {};
  if (s.Eff < static_cast<Single>(lim.minEff / 100.0) || s.Cosn < lim.minCos ||
      s.Ajm > lim.maxAJ || s.N < lim.minSpeed)
    return {};

  // The starting limits over the auxiliary grid.
  const bool capacitor = lim.type == MotorType::YC;
  const double minKst = kStartTypeStartingMargin * lim.minTst;
  const double maxIst = lim.maxIst / kStartTypeStartingMargin;
  StepResult result(ctx, capacitor ? OptimisationForm::CapacitorStart
                                         : OptimisationForm::ResistanceStart);
  const RatioRange ratios = kStartTypeRatios;
  for (int i = ratios.first; i <= ratios.last; i += ratios.step) {
    const Single a = static_cast<Single>(i / 100.0);
    for (const Single da : StartTypeWires(s.Dm, a)) {
      if (StopAfterYield(ctx)) return result.Write();
      FormAuxCandidate(s, a, da);
      if (s.Gcu > s.GcuBest) continue;
      if (capacitor) {
        Fits(s.C, lim.c2);
        // a stop met in the capacitor model ends the step there, before the starting point
        if (CalcCapacitor(ctx, lim.typedTanDelta) == CalcOutcome::Stopped) return result.Write();
      } else {
        s.Xc = 0.0f;
        s.Rc = 0.0f;
      }
      if (CalcStartingPoint(ctx) != CalcOutcome::Done) return result.Write();
      if (s.Kst < minKst || s.Ist > maxIst) continue;
      if (s.Gcu < s.GcuBest) s.GcuBest = static_cast<Single>(s.Gcu);
      if (!result.Pass(lim.layout)) return result.Write();
    }
  }
  return result.Write();
}

OptimisedWinding EvaluateRunCapacitorCandidate(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const OptimisationLimits lim = ReadOptimisationLimits(ctx);

  // The wire step: the run-capacitor current at the permitted voltage (Xc is negative) with
  // the insulation and cooling factors, cut to 0.01 mm.
  const double current = -fast::Div(lim.maxUcValue, s.Xc);
  const double c =
      Int(fast::Sqrt(current / kRunWireDensity / s.KIns / s.KCool / Pi) * 100.0) / 100.0;
  if (!(c > 0.0) || !std::isfinite(c)) return {};
  const RatioRange ratios = RunCapacitorRatios(s.U);
  const bool twoValue = lim.type == MotorType::YL;

  // The largest torque and output: where the estimate's point falls short of a limit, the
  // peak near it.
  const auto torqueOf = [](const DesignState& st) { return double(st.Tc); };
  const auto torqueReaches = [&](double t) {
    return TorqueMultipleReaches(static_cast<Single>(t), s.Tn, lim.minTmax);
  };
  const auto maximumOutputOf = [](const DesignState& st) { return MaximumOutput(st); };
  const auto outputReaches = [&](double p2) {
    return !(lim.ratedTarget > static_cast<Single>(p2));
  };

  StepResult result(ctx, twoValue ? OptimisationForm::TwoValue : OptimisationForm::CapacitorRun);
  for (const Single da : RunCapacitorWires(c)) {
    for (int i = ratios.first; i <= ratios.last; i += ratios.step) {
      const Single a = static_cast<Single>(i / 100.0);
      if (StopAfterYield(ctx)) return result.Write();
      FormAuxCandidate(s, a, da);
      if (s.Gcu > s.GcuBest) continue;

      // A candidate whose maximum output cannot reach the rated output fails its test below
      // whatever its no-load point: it is passed over before its no-load search, which for a
      // motor that gives no output at all steps through a thousand slips in vain. The maximum
      // is evaluated again below, as before, and the peak found here stands beside it, so a
      // candidate that goes on is judged as it was.
      if (EstimateCriticalSlip(ctx) != CalcOutcome::Done) return result.Write();
      if (!RunAt(ctx, kTwoWindingPoint, s.SmEst)) return result.Write();
      const Single torqueAtEstimate = s.Tc;
      double peakOutput = MaximumOutput(s);
      Single most = 0.0f;
      const bool outputFormed = Fits(most, peakOutput);
      if (outputFormed) {
        if (LargestNearEstimate(ctx, kTwoWindingPoint, maximumOutputOf, outputReaches,
                                peakOutput) != Outcome::Found)
          return result.Write();
        if (!outputReaches(peakOutput)) {
          Fits(s.P2maxc, peakOutput);
          s.Tmax = torqueAtEstimate;
          continue;
        }
      }

      switch (TwoWindingNoLoad(ctx, lim.wizardOutput)) {
        case Outcome::Found:
          break;
        case Outcome::Stopped:
          return result.Write();
        case Outcome::Missed:
        case Outcome::EndStep:
          continue;
      }
      if (s.Uc > lim.maxUc) continue;

      // Maximum output and torque at the estimated critical slip.
      if (EstimateCriticalSlip(ctx) != CalcOutcome::Done) return result.Write();
      if (!RunAt(ctx, kTwoWindingPoint, s.SmEst)) return result.Write();
      Fits(s.P2maxc, MaximumOutput(s));
      if (outputFormed && peakOutput > s.P2maxc) Fits(s.P2maxc, peakOutput);
      s.Tmax = s.Tc;
      if (StopAfterYield(ctx)) return result.Write();
      double torque = s.Tmax;
      if (LargestNearEstimate(ctx, kTwoWindingPoint, torqueOf, torqueReaches, torque) !=
          Outcome::Found)
        return result.Write();
      s.Tmax = static_cast<Single>(torque);
      if (!torqueReaches(torque)) continue;

      // Starting: the two-value motor with both capacitors in the branch, then its run
      // capacitor alone again.
      const auto done = [](CalcOutcome o) { return o == CalcOutcome::Done; };
      bool started = false;
      if (twoValue) {
        Fits(s.C, lim.c1 + lim.c2);
        started = done(CalcCapacitor(ctx, lim.typedTanDelta)) && done(CalcStartingPoint(ctx));
        Fits(s.C, lim.c1);
        started = done(CalcCapacitor(ctx, lim.typedTanDelta)) && started;
      } else {
        started = done(CalcStartingPoint(ctx));
      }
      if (!started) return result.Write();
      if (s.Kst < lim.minTst || s.Ist > lim.maxIst) continue;

      if (lim.ratedTarget > s.P2maxc) continue;
      switch (RatedPointByStepping(ctx, kTwoWindingPoint, lim.ratedTarget, 0.001f)) {
        case Outcome::Found:
          break;
        case Outcome::Missed:
          continue;
        case Outcome::EndStep:
        case Outcome::Stopped:
          return result.Write();
      }
      if (s.Effc < static_cast<Single>(lim.minEff / 100.0) || s.Cosc < lim.minCos ||
          s.AJ > lim.maxAJDouble || s.Nc < lim.minSpeed)
        continue;
      if (s.Gcu > s.GcuBest) continue;
      s.GcuBest = static_cast<Single>(s.Gcu);
      if (!result.Pass(lim.layout)) return result.Write();
    }
  }
  return result.Write();
}

}  // namespace veltrano
