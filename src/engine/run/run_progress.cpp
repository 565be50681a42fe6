#include "engine/run/run_progress.h"

#include <exception>

#include "model/winding_input.h"

namespace veltrano {

RunProgress::RunProgress(DesignContext& ctx, RunEnd end)
    : ctx_(ctx),
      end_(end),
      uncaught_(std::uncaught_exceptions()),
      outermost_(ctx.calcRun.depth == 0) {
  if (outermost_) {
    ctx_.calcRun.stopMet = false;
    ctx_.calcRun.circuitFailed = false;
  }
  ++ctx_.calcRun.depth;
}

RunProgress::~RunProgress() noexcept(false) {
  --ctx_.calcRun.depth;
  const bool failed = outermost_ && ctx_.calcRun.circuitFailed;
  const bool ends = end_ == RunEnd::AtScopeEnd || failed || (outermost_ && ctx_.calcRun.stopMet);
  if (!ends) return;
  if (std::uncaught_exceptions() > uncaught_) {
    // An exception is leaving the run: the window comes back, nothing is announced. The
    // exception goes on to the caller; a second failure while restoring cannot be reported
    // beside it and must not end the program, so it gives way to the first.
    try {
      RestoreAfterRun(ctx_);
    } catch (...) {
    }
    return;
  }
  if (failed)
    EndRunAtCircuitFailure(ctx_);
  else
    EndCalcRun(ctx_);
}

void RunProgress::SetProgress(int value) {
  // re-read: the window's form may have been replaced during a yield
  if (WindingInput* w = ctx_.winding.get(); w && w->Progress() != value) w->SetProgress(value);
}

}  // namespace veltrano
