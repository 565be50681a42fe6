#include "engine/performance/no_load.h"

#include <functional>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/performance/operating_point.h"
#include "engine/run/run_progress.h"
#include "engine/windings/aux_winding.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// One phase: the slip goes up by `step` (added in single precision) and the model is evaluated
// there, until the output power exceeds the no-load threshold (strictly). Each step first tests
// the slip against the limit, then takes a search step (a pass of the event loop, the stop
// test, the model). False when the search has to end without a report: the slip would pass the
// limit, or a stop was requested.
bool Phase(DesignContext& ctx, const OperatingPoint& point, Single step) {
  DesignState& s = ctx.state;
  Single& slip = point.Slip(s);
  do {
    slip = slip + step;
    if (slip > kNoLoadSlipLimit) return false;
    if (!point.SearchStep(ctx)) return false;
  } while (!(point.P2(s) > kNoLoadPower));
  return true;
}

// The next phase restarts `back` below the slip found; a slip below 0.001 restarts from 0.0001.
void StepBack(Single& slip, double back) {
  slip = static_cast<Single>(double(slip) - back);
  if (slip < 0.001f) slip = 0.0001f;
}

}  // namespace

// No-load point on the main winding alone. Slip (per unit) from 0.0001 in coarse steps of 0.01
// up to the first slip where the output power P2 (W) exceeds -0.5 W, back 0.015 and in fine steps
// of 0.0005 to the crossing; then Ke = Ke2, the magnetic circuit again, back 0.015 and the fine
// steps once more on the new circuit.
CalcOutcome CalcMainNoLoadPoint(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return CalcOutcome::Done;
  DesignState& s = ctx.state;
  s.Slip = 0.0001f;
  if (!Phase(ctx, kMainWindingPoint, 0.01f)) return CalcOutcome::Done;
  StepBack(s.Slip, 0.015);
  if (!Phase(ctx, kMainWindingPoint, 0.0005f)) return CalcOutcome::Done;
  s.Ke = s.Ke2;
  if (const CalcOutcome o = CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx));
      o == CalcOutcome::CircuitFailed)
    return o;
  StepBack(s.Slip, 0.015);
  if (!Phase(ctx, kMainWindingPoint, 0.0005f)) return CalcOutcome::Done;
  kMainWindingPoint.Report(ctx);
  return CalcOutcome::Done;
}

// No-load point on both windings. P2nInt (W) = the wizard's rated output rounded half to even.
// Slipc starts at the slip of 1 r/min below synchronous speed, 1 / (120 f / p), and goes up in
// coarse steps of 0.001 to the first slip where the output power P2c (W) exceeds -0.5 W; then
// Ke = Ke2, the magnetic circuit and the auxiliary check again, back 0.002 and fine steps of
// 0.0001 to the crossing.
CalcOutcome CalcTwoWindingNoLoadPoint(DesignContext& ctx) {
  RunProgress run(ctx);
  if (CircuitMissing(ctx)) return CalcOutcome::Done;
  switch (FindTwoWindingNoLoadPoint(ctx, ReadMagneticCircuitInput(ctx),
                                    [&ctx] { return CheckAuxWinding(ctx); })) {
    case NoLoadSearch::Found:
      kTwoWindingPoint.Report(ctx);
      break;
    case NoLoadSearch::NotFound:
    case NoLoadSearch::CheckRefused:
      break;
    case NoLoadSearch::CircuitFailed:
      return CalcOutcome::CircuitFailed;
  }
  return CalcOutcome::Done;
}

NoLoadSearch FindTwoWindingNoLoadPoint(DesignContext& ctx, const MagneticCircuitInput& circuit,
                                       const std::function<AuxCheckEnd()>& recheck) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  Step(s.P2nInt, [&] { return CInt(in.Number(WizardField("P2n"))); });
  Step(s.Slipc, [&] { return Div(1.0, Div(120.0 * s.f, s.p)); });
  if (!Phase(ctx, kTwoWindingPoint, 0.001f)) return NoLoadSearch::NotFound;
  s.Ke = s.Ke2;
  if (CalcMagneticCircuit(ctx, circuit) == CalcOutcome::CircuitFailed)
    return NoLoadSearch::CircuitFailed;
  switch (recheck()) {
    case AuxCheckEnd::Done:
      break;
    case AuxCheckEnd::Refused:
      return NoLoadSearch::CheckRefused;
    case AuxCheckEnd::Stopped:
      return NoLoadSearch::NotFound;
  }
  StepBack(s.Slipc, 0.002);
  return Phase(ctx, kTwoWindingPoint, 0.0001f) ? NoLoadSearch::Found : NoLoadSearch::NotFound;
}

}  // namespace veltrano
