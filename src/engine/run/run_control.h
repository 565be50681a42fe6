// Run flags and the end of a run.
//
// Long calculations give the event loop one pass between steps and then test
// `StopRequested`; on a stop they call EndCalcRun and end themselves. A run that keeps state of
// its own across its steps (a progress value, its end) holds a RunProgress (run_progress.h).
#pragma once
#include "model/context.h"

namespace veltrano {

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

// Restores the winding window and the frame after a run; after a run that was not stopped,
// announces the end of the optimisation and loads the report.
void EndCalcRun(DesignContext& ctx);

// The step every long calculation takes between its steps: one pass of the event loop, then
// the stop test; on a stop the run ends through EndCalcRun. True when the caller must end now,
// without writing anything more.
inline bool StopAfterYield(DesignContext& ctx) {
  if (!YieldAndTestStop(ctx)) return false;
  EndCalcRun(ctx);
  return true;
}

}  // namespace veltrano
