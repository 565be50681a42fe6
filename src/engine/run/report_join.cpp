#include "engine/run/report_join.h"

#include "engine/forms/winding_form.h"

namespace veltrano {

void JoinSheetIntoReport(DesignContext& ctx) {
  ctx.host.JoinReport(ReportJoin::Sheet);
  SwitchControls(ctx, ControlEvent::ReportButton);
  ctx.mainPanel.Clear();
  ctx.auxPanel.Clear();
}

}  // namespace veltrano
