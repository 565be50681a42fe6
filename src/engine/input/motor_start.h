// A motor accepted by the input intake starts as in a newly started program: its figures depend
// on that motor and on the buttons pressed for it, never on a motor designed before it in the
// same run of the program.
#pragma once
#include "model/context.h"

namespace veltrano {

// Called once the intake has accepted the motor of the wizard (every check passed, the input
// block written and closed), before the winding window takes it over: every result of the design
// state goes back to its start value (points, maxima, windings with their coil arrays,
// capacitors, the magnetic circuit's fast-mode start values, the optimiser's bests, the run
// flags), the rotor slot sizes of the shapes this motor has not are 0, and the sheet's blocks
// after the input block and the curve picture are deleted. The report flags, the report pane and
// what the intake has stored for this motor stay.
void StartAcceptedMotor(DesignContext& ctx);

}  // namespace veltrano
