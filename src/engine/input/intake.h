// The input intake: the calculation behind the wizard's "下一步(&N)".
//
// It reads the wizard's form (`DesignInput`) field by field in a fixed order, checks each value
// as it goes and stops at the first bad one: the wizard's form is switched to the field's page,
// a warning titled "错误" names the field, and the host puts the focus into the field (selecting
// its text for the rated data and the main dimensions). Every value read is stored in the
// design state at once; the derived geometry is computed between the checks; once the rated
// data, the outer diameter, the bore and the air gap have passed, the input block is started in
// data.tmp and written while the remaining fields are checked. When everything passed it writes
// the defaults of four boxes that read 0, finishes and closes data.tmp, hides the wizard and
// shows the winding window (creating its form with its defaults when it does not exist). Before
// it reads anything it starts the motor afresh (motor_start.h): the design state as right after
// start-up but for the report flags, the context's marks of the motor before gone, every block
// of the sheet deleted.
#pragma once
#include "model/context.h"

namespace veltrano {

// Runs the intake over the wizard's form (created with its defaults when it does not exist).
// True when every check passed and the winding window was shown; false after a refused field
// (the warning has then been shown and the wizard stays). A refused motor leaves the values it
// read before the refused field in the design state and everything else at its start value: no
// result and no block of the motor before it (the wizard's button also sets `Nm` to 0 after the
// intake returns, whatever the outcome).
bool RunInputIntake(DesignContext& ctx);

// Text of the warning box of a refused field.
inline constexpr const char* kIntakeWarningTitle = "错误";

}  // namespace veltrano
