#include "engine/run/run_control.h"

#include "engine/forms/winding_form.h"

namespace veltrano {

void ClearOptimising(DesignContext& ctx) { ctx.state.Optimising = false; }

void NoteStopMet(DesignContext& ctx) { ctx.calcRun.stopMet = true; }

void NoteCircuitFailure(DesignContext& ctx) {
  if (int* candidates = ctx.calcRun.candidateFailures)
    ++*candidates;
  else
    ctx.calcRun.circuitFailed = true;
}

void RestoreAfterRun(DesignContext& ctx) {
  if (ctx.winding) ctx.winding->SetProgress(0);
  SwitchControls(ctx, ControlEvent::RunEnded);
  if (WindingInput* w = ctx.winding.get()) {
    w->SetCaption(WindingControl("Optimise"), kOptimiseCaption);
    w->SetEscPresses(WindingControl("Optimise"), false);
    w->SetBusyPointer(false);
  }
}

// End of a run: the winding window and the main frame come back to their idle state. A run that
// was not stopped is a finished optimisation: its end is announced and the report pane is
// loaded from the block files.
void EndCalcRun(DesignContext& ctx) {
  RestoreAfterRun(ctx);
  if (ctx.state.StopRequested) return;
  ctx.host.Message("    优化计算完毕，请查看计算结果。", kProgramTitle, MsgIcon::None,
                   MsgButtons::Ok);
  ctx.host.JoinReport(ReportJoin::AfterOptimisation);
}

// A run that ended at the circuit's error exit: one warning, then the end of a refused run. The
// stop stands, so EndCalcRun announces nothing; the running performance is switched off after
// the restore, which switches the run buttons back on.
void EndRunAtCircuitFailure(DesignContext& ctx) {
  ctx.host.Message(kMagneticCircuitError, kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok);
  ctx.state.StopRequested = true;
  ctx.circuitMissing = true;
  EndCalcRun(ctx);
  SwitchControls(ctx, ControlEvent::CircuitFailed);
}

}  // namespace veltrano
