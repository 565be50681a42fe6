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
// End: the calculation that a button (or a box's hook) starts holds a RunProgress from its
// first line: that is the top of the user's run. A step that meets a stop (StopAfterYield)
// only notes it and ends itself; when the top's scope is left, a run that met a stop ends
// through EndCalcRun, once. A magnetic circuit that takes its error exit outside a search's
// candidates is noted the same way (the calculations above it read CalcOutcome::CircuitFailed
// and write nothing more): the top shows the one warning and ends the run as a refused one
// (EndRunAtCircuitFailure), whatever its RunEnd. A RunProgress opened inside another (a check inside a design or a
// point search, the sweep inside the optimisation) ends nothing: the outermost does. A run that ends through EndCalcRun whatever happens (the optimisation, which
// announces its end) holds its RunProgress with RunEnd::AtScopeEnd. An exception leaving the
// top restores the window (when the run would have been ended) and announces nothing.
#pragma once
#include "engine/run/run_control.h"
#include "model/context.h"

namespace veltrano {

enum class RunEnd {
  OnStop,      // EndCalcRun when the scope is left after a step met a stop
  AtScopeEnd,  // EndCalcRun whenever the scope is left
};

class RunProgress {
 public:
  explicit RunProgress(DesignContext& ctx, RunEnd end = RunEnd::OnStop);
  ~RunProgress() noexcept(false);
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // One pass of the event loop, then the stop test (a stop is noted for the end of the run).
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
  bool outermost_;  // no other RunProgress was open: this one ends the run
};

}  // namespace veltrano
