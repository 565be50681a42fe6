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

// What a calculation that gives the event loop a pass reports: it ran (or ended at a check of
// its own), it met a stop and ended before changing anything more, or the magnetic circuit it
// ran took its error exit (no leakage margin, or loops that do not settle) and it ended without
// writing anything from it. A caller reads it and passes it on: a failed circuit ends the
// user's run (the button's RunProgress shows the one warning), or fails the candidate of a
// search.
enum class [[nodiscard]] CalcOutcome { Done, Stopped, CircuitFailed };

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

// The warning of a run that ended at the magnetic circuit's error exit.
inline constexpr const char* kMagneticCircuitError = "出错啦，很有可能输入的数据不合理。";

// Notes that a magnetic circuit took its error exit (out of line: the failure path only). While
// a search evaluates candidates (CandidateCircuits) it counts there; otherwise the run under way
// notes it, and its RunProgress ends it when the button's action returns.
void NoteCircuitFailure(DesignContext& ctx);

// The end of a run at the circuit's error exit, as after a refused start: the warning under the
// program's title, the standing stop (the steps after it end at once), the window restored
// without any announcement, and the main winding marked as having no circuit, its running
// performance, starting and calculation-sheet buttons off until a main design or check forms
// one.
void EndRunAtCircuitFailure(DesignContext& ctx);

// The last run ended at the magnetic circuit's error exit (true from its end until the next run
// opens): a chain of runs ends there.
inline bool RunEndedAtCircuitFailure(const DesignContext& ctx) { return ctx.calcRun.circuitFailed; }

// The main winding has no magnetic circuit (DesignContext::circuitMissing): the calculations that
// read the circuit's results do not start.
inline bool CircuitMissing(const DesignContext& ctx) { return ctx.circuitMissing; }

// A search is evaluating candidates (a CandidateCircuits is open).
inline bool EvaluatingCandidates(const DesignContext& ctx) {
  return ctx.calcRun.candidateFailures != nullptr;
}

// A search's candidates: while one is open, a magnetic circuit that takes its error exit fails
// the candidate being evaluated, silently, and is counted here; the user's run goes on. The
// search reads the outcome to pass the candidate over, and the count to say, when it finds
// nothing, that the input data are probably unreasonable. Costs nothing per candidate.
class CandidateCircuits {
 public:
  explicit CandidateCircuits(DesignContext& ctx)
      : ctx_(ctx), outer_(ctx.calcRun.candidateFailures) {
    ctx.calcRun.candidateFailures = &failed_;
  }
  ~CandidateCircuits() { ctx_.calcRun.candidateFailures = outer_; }
  CandidateCircuits(const CandidateCircuits&) = delete;
  CandidateCircuits& operator=(const CandidateCircuits&) = delete;

  // Candidates whose magnetic circuit failed so far.
  int Failed() const { return failed_; }

 private:
  DesignContext& ctx_;
  int* outer_;
  int failed_ = 0;
};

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
