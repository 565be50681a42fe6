#include "engine/run/run_control.h"

#include "engine/forms/winding_form.h"

namespace veltrano {

void ClearOptimising(DesignContext& ctx) { ctx.state.Optimising = false; }

void NoteStopMet(DesignContext& ctx) { ctx.calcRun.stopMet = true; }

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

}  // namespace veltrano
