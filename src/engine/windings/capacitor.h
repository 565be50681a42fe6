// The capacitor in the auxiliary branch.
#pragma once
#include "engine/run/run_control.h"
#include "model/context.h"

namespace veltrano {

// Default loss tangent of a capacitor of `c` microfarads (bands by capacitance, each including
// its upper bound).
double DefaultTanDelta(Single c);

// Reactance `Xc` (ohm, negative) and series loss resistance `Rc` (ohm) of the capacitance `C`
// (uF) that the caller has put into the design state, at the supply frequency `f`. Gives the
// event loop a pass before and after; both values are formed in any case, and a stop found
// after them is reported (CalcOutcome::Stopped) for the run's end (the caller is not stopped by
// it).
CalcOutcome CalcCapacitor(DesignContext& ctx);

// The loss tangent typed in the wizard (its box "TxtCxishu"), for the searches that run the
// capacitor model once per candidate and read the wizard once before their loop.
double TypedTanDelta(DesignContext& ctx);
// The capacitor model with the typed loss tangent given.
CalcOutcome CalcCapacitor(DesignContext& ctx, double typedTanDelta);

}  // namespace veltrano
