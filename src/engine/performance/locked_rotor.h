// The motor at standstill with both windings connected (the locked-rotor point).
#pragma once
#include "model/context.h"

namespace veltrano {

// Locked-rotor point at slip 1: the currents of the main and the auxiliary branch, the starting
// torque and its multiple of the rated torque, the starting line current and the capacitor
// voltage. The main-branch current is left in `ImEst`, replacing the estimate of the winding
// window. Gives the event loop one pass first and ends through EndCalcRun, before any output
// changes, when a stop has been requested.
void CalcStartingPoint(DesignContext& ctx);

}  // namespace veltrano
