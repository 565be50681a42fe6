// Run flags and the end of a run.
//
// Long calculations give the event loop one pass between steps and then test
// `StopRequested`; on a stop they call EndCalcRun and end themselves.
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

// Restores the winding window and the frame after a run; after a run that was not stopped,
// announces the end of the optimisation and loads the report.
void EndCalcRun(DesignContext& ctx);

}  // namespace veltrano
