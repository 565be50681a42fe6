// The behaviour of the winding window's form (`WindingInput`).
//
// Installing the behaviours gives every box, option, check box, button and the page change of
// the form its effect: the coil-count caps and the shown coil boxes, the rated-point basis with
// its value and unit, the winding type with its two hidden copies and its coil proposals, the
// identical-windings check box, the page rules (the current page is the run mode of the
// calculations) and the buttons, each of which calls its calculation directly.
//
// The enabled state of the controls that the calculations switch is one table: a calculation
// reports what happened through SwitchControls and the table says which controls follow.
#pragma once
#include <string>

#include "model/checked.h"
#include "model/context.h"
#include "model/winding_input.h"
#include "model/numbers.h"

namespace veltrano {

// Captions of the optimisation button, idle and while a run can be cancelled with Esc.
inline constexpr const char* kOptimiseCaption = "开始优化计算(&S)";
inline constexpr const char* kCancelCaption = "按>Esc<键 取消";

// Name under which the enabling table lists the main frame window (switched through the host).
inline constexpr const char* kMainFrame = "MFrm";

// Writes a number into a box as plain text, through the box's hook. `compute` gives the value in
// double precision; it is written as a single-precision value (up to 7 significant digits).
// When its arithmetic fails or the value does not fit, the box keeps its text. True when written.
template <class F>
bool WriteBoxNumber(Form& form, const std::string& box, F&& compute) {
  Single v{};
  if (!Step(v, compute)) return false;
  form.SetText(box, PlainText(v));
  return true;
}

// Gives the form its behaviours. The form must be the one held by `ctx.winding`.
void InstallWindingBehaviours(DesignContext& ctx, WindingInput& form);

// What happened, as far as the enabled controls of the winding window are concerned.
enum class ControlEvent {
  Created,                // the window was created (identical windings only for YY and YL)
  MainWindingFound,       // main design or check left Nm > 0
  MainWindingMissing,     // main design or check left Nm <= 0
  MainWindingBlock,       // the main winding block was written
  AuxWindingBlock,        // the auxiliary block reported a winding (Na >= 1)
  AuxWindingDesigned,     // a start-type auxiliary design produced a winding
  CapRunAuxDesigned,      // the capacitor-run auxiliary design produced a winding
  CapRunAuxNotFound,      // the capacitor-run auxiliary design found no winding
  StartingButton,         // the starting calculation of the button "起动(&Q)" ran
  TwoWindingRatedReport,  // the two-winding rated-point report was written
  StartMotorRatedReport,  // the start-type rated-point report was written
  ReportButton,           // the report was joined by "设计计算单(&D)"
  AuxPageChosen,          // the auxiliary page was chosen
  OptimisationStarted,    // the optimisation button started a run
  RunEnded,               // a run ended (EndCalcRun)
  CircuitFailed,          // a run ended at the magnetic circuit's error exit (after RunEnded)
};

// Switches the controls that `event` turns on or off, for the wizard's motor type. The
// controls of the winding form are switched only while the form exists; the main frame
// window always (through the host).
void SwitchControls(DesignContext& ctx, ControlEvent event);

}  // namespace veltrano
