// The motor at standstill with both windings connected (the locked-rotor point).
#pragma once
#include "engine/run/run_control.h"
#include "model/context.h"

namespace veltrano {

// Locked-rotor point at slip 1: the currents of the main and the auxiliary branch, the starting
// torque and its multiple of the rated torque, the starting line current and the capacitor
// voltage. The main-branch current is left in `ImEst`, replacing the estimate of the winding
// window. Gives the event loop one pass first and, when a stop has been requested, ends before
// any output changes and reports CalcOutcome::Stopped.
CalcOutcome CalcStartingPoint(DesignContext& ctx);

}  // namespace veltrano
