// The double-revolving-field equivalent circuit of the motor at one slip.
//
// The pulsating stator field is split into a forward and a backward rotating field; the rotor
// sees the forward field at slip s and the backward one at 2 - s, each through its own branch.
// The running coefficients (R2Half, R2X, XmHalf, X2Half, X1, R2) and the losses come from the
// magnetic circuit, the winding data from the winding checks, Xc and Rc of the auxiliary branch
// from the capacitor model (or a series resistor put into Rc by the caller).
//
// Every evaluation first gives the event loop one pass and, when a stop has been requested, ends
// before any output changes and reports CalcOutcome::Stopped (the run it belongs to is ended by
// its top, not here). An output whose arithmetic fails (a zero slip, a zero determinant, a zero
// current for an angle, an overflow) is skipped and keeps its value: the cleared 0, or the
// previous value for the outputs an evaluation does not clear.
#pragma once
#include "engine/run/run_control.h"
#include "model/context.h"

namespace veltrano {

// Main winding alone at `Slip`: the start-type motors once the starting switch has opened and
// the searches on the main-winding page.
CalcOutcome CalcMainWindingPoint(DesignContext& ctx);

// Main winding and auxiliary branch (auxiliary winding in series with Rc + jXc), both fed in
// parallel from the supply, at `Slipc`.
CalcOutcome CalcTwoWindingPoint(DesignContext& ctx);

// Quick estimate `SmEst` of the slip of maximum torque from R2/Xs.
CalcOutcome EstimateCriticalSlip(DesignContext& ctx);

}  // namespace veltrano
