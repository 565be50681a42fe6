#include "engine/run/report_join.h"

#include "engine/forms/winding_form.h"
#include "model/design_input.h"

namespace veltrano {

void JoinSheetIntoReport(DesignContext& ctx) {
  ctx.host.JoinReport(ReportJoin::Sheet);
  SwitchControls(ctx, ControlEvent::ReportButton);
  // emptied whole: their lines, drawings and pictures (the chart is in the report now)
  ctx.mainPanel.ClearAll();
  ctx.auxPanel.ClearAll();
}

std::vector<const char*> JoinedBlockFiles(const DesignContext& ctx, ReportJoin join) {
  std::vector<const char*> files = {kDataFile, kZhuFile, kFuFile};
  const MotorType type = ctx.input ? ctx.input->motorType() : MotorType::YY;
  if (join == ReportJoin::Sheet && IsStartType(type)) files.push_back(kDanxingFile);
  return files;
}

}  // namespace veltrano
