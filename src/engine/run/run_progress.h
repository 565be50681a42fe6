// The progress of a long run: its yields and stop tests, its progress value and its end.
//
// Yields: a run asks for a pass of the event loop at every point the design rules name (every
// model evaluation, run of the magnetic circuit, search candidate) and tests `StopRequested`
// after it. The host throttles (the Qt host passes at most every few milliseconds), so asking
// costs a virtual call and a flag read and may be done per candidate; the core never skips a
// yield of its own, so that a scripted host sees every one and a stop raised at the n-th yield
// lands where it would in the program.
//
// Progress: the winding window's bar hears of a value only when it changes, on its own update
// (`kProgressUpdate`), so that the window redraws the bar and nothing else.
//
// End: most runs end through EndCalcRun only when they meet a stop (StopAfterYield). A run that
// ends through it whatever happens (the optimisation, which announces its end) holds its
// RunProgress with RunEnd::AtScopeEnd: leaving the scope calls EndCalcRun, also after a stop
// that already did (the second call only restores the window again). An exception leaving the
// scope restores the window and announces nothing.
#pragma once
#include "engine/run/run_control.h"
#include "model/context.h"

namespace veltrano {

enum class RunEnd {
  OnStop,      // EndCalcRun only where a yield meets a stop
  AtScopeEnd,  // and once more when the run's scope is left
};

class RunProgress {
 public:
  explicit RunProgress(DesignContext& ctx, RunEnd end = RunEnd::OnStop);
  ~RunProgress() noexcept(false);
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // One pass of the event loop, then the stop test; on a stop the run ends through EndCalcRun.
  // True when the caller must end now.
  bool StopAfterYield() { return veltrano::StopAfterYield(ctx_); }
  // A stop is standing (read without a yield).
  bool Stopped() const { return ctx_.state.StopRequested; }
  // The progress bar of the winding window, when the window exists.
  void SetProgress(int value);

 private:
  DesignContext& ctx_;
  RunEnd end_;
  int uncaught_;  // exceptions in flight when the run began
};

}  // namespace veltrano
