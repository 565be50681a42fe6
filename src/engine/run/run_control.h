// Run flags and the end of a run.
//
// Long calculations give the event loop one pass between steps and then test
// `StopRequested`; on a stop they end themselves and report it to their caller (a
// CalcOutcome, or the caller's own stop test). None of them ends the user's run: the button's
// action holds a RunProgress (run_progress.h), which ends it once, through EndCalcRun, when the
// action returns after a step met a stop.
#pragma once
#include "model/context.h"

namespace veltrano {

// What a calculation that gives the event loop a pass reports: it ran, or it met a stop and
// ended before changing anything more.
enum class CalcOutcome { Done, Stopped };

// One pass of the event loop, then the stop test: true when the run must stop.
inline bool YieldAndTestStop(DesignContext& ctx) {
  ctx.host.Yield();
  return ctx.state.StopRequested;
}

// Leaves the fast mode of the magnetic circuit.
void ClearOptimising(DesignContext& ctx);

// Restores the winding window and the frame after a run: progress bar at 0, the run and record
// buttons and the frames enabled, the optimisation button idle and no longer pressed by Esc,
// the arrow pointer.
void RestoreAfterRun(DesignContext& ctx);

// Notes in the run under way that a step met a stop (out of line: the stop path only).
void NoteStopMet(DesignContext& ctx);

// Restores the winding window and the frame after a run; after a run that was not stopped,
// announces the end of the optimisation and loads the report.
void EndCalcRun(DesignContext& ctx);

// The step every long calculation takes between its steps: one pass of the event loop, then
// the stop test. On a stop the run under way notes that it met one (its RunProgress ends it
// when the button's action returns) and the caller must end now, without writing anything
// more: true.
inline bool StopAfterYield(DesignContext& ctx) {
  if (!YieldAndTestStop(ctx)) return false;
  NoteStopMet(ctx);
  return true;
}

}  // namespace veltrano
