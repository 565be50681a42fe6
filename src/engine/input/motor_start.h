// Each press of the wizard's Next starts a motor as in a newly started program: its figures
// depend on that motor and on the buttons pressed for it, never on a motor designed before it
// in the same run of the program, and a motor the intake refuses shows nothing of the one
// before it.
#pragma once
#include "model/context.h"

namespace veltrano {

// Called by the intake before it reads anything, whatever its outcome: every variable of the
// design state but the report flags goes back to its start value (the inputs as numbers and
// their derived geometry, points, maxima, windings with their coil arrays, capacitors, the
// magnetic circuit's fast-mode start values, the optimiser's bests, the run flags), the marks
// the context keeps beside the state go (a main winding without a magnetic circuit, how the
// last run ended, the windings whose figures the state holds), every open block file is closed and every block of the sheet and the curve
// picture are deleted. The report flags, the report pane and the windows' boxes stay.
void StartMotorAfresh(DesignContext& ctx);

// Called once the intake has accepted the motor of the wizard (every check passed, the input
// block written and closed), before the winding window takes it over: every result of the design
// state is at its start value again and the rotor slot sizes of the shapes this motor has not
// are 0; what the intake has stored for this motor stays.
void StartAcceptedMotor(DesignContext& ctx);

}  // namespace veltrano
