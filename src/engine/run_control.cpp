#include "engine/run_control.h"

namespace veltrano {

void ClearOptimising(DesignContext& ctx) { ctx.state.Optimising = false; }

void EndCalcRun(DesignContext& ctx) {
  // The window state it restores comes with the winding window's behaviours.
  ctx.host.EnableFrame(true);
  if (ctx.state.StopRequested) return;
  ctx.host.Message("    优化计算完毕，请查看计算结果。", kProgramTitle, MsgIcon::None, MsgButtons::Ok);
  ctx.host.JoinReport(ReportJoin::AfterOptimisation);
}

}  // namespace veltrano
