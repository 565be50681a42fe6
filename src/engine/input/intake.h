// The input intake: the calculation behind the wizard's "下一步(&N)".
//
// It reads the wizard's form (`DesignInput`) field by field in a fixed order, checks each value
// as it goes and stops at the first bad one: the wizard's form is switched to the field's page,
// a warning titled "错误" names the field, and the host puts the focus into the field (selecting
// its text for the rated data and the main dimensions). Every value read is stored in the
// design state at once; the derived geometry is computed between the checks; once the rated
// data, the outer diameter, the bore and the air gap have passed, the input block is started in
// data.tmp and written while the remaining fields are checked. When everything passed it writes
// the defaults of four boxes that read 0, finishes and closes data.tmp, starts the motor afresh
// (every result of the design state back to its start value, the blocks after the input block
// deleted: motor_start.h), hides the wizard and shows the winding window (creating its form
// with its defaults when it does not exist).
#pragma once
#include "model/context.h"

namespace veltrano {

// Runs the intake over the wizard's form (created with its defaults when it does not exist).
// True when every check passed and the winding window was shown; false after a refused field
// (the warning has then been shown and the wizard stays). A refused motor leaves the results
// as they were (`Nm` too: the wizard's button clears it after the intake returns, whatever the
// outcome).
bool RunInputIntake(DesignContext& ctx);

// Text of the warning box of a refused field.
inline constexpr const char* kIntakeWarningTitle = "错误";

}  // namespace veltrano
