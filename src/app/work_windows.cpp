#include "app/work_windows.h"

#include <memory>

#include "app/mframe.h"
#include "model/context.h"
#include "tools/core/tool_forms.h"
#include "tools/frm_cao.h"
#include "tools/frm_dm.h"
#include "tools/frm_duan.h"
#include "tools/frm_ping_heng.h"
#include "tools/frm_sheet.h"
#include "tools/frm_sk.h"
#include "windows/frm_in_data.h"
#include "windows/frm_you.h"
#include "windows/qt_host.h"

namespace veltrano {

void RegisterWorkWindows(MFrm& frame, DesignContext& ctx, QtHost& host) {
  // One line per window as it comes: kFrmShuju follows.
  frame.RegisterWorkWindow(kFrmInData, [&ctx] { return new FrmInData(ctx); });
  frame.RegisterWorkWindow(kFrmYou, [&ctx] { return new FrmYou(ctx); });
  // The tools' forms live as long as the frame's factories, which outlive the windows.
  auto tools = std::make_shared<ToolForms>(ctx);
  frame.RegisterWorkWindow(kFrmSheet, [tools] { return new FrmSheet(*tools); });
  frame.RegisterWorkWindow(kFrmDuan, [tools] { return new FrmDuan(*tools); });
  frame.RegisterWorkWindow(kFrmSK, [tools] { return new FrmSK(*tools); });
  frame.RegisterWorkWindow(kFrmCao, [tools] { return new FrmCao(*tools); });
  frame.RegisterWorkWindow(kFrmDm, [tools] { return new FrmDm(*tools); });
  frame.RegisterWorkWindow(kFrmPingHeng, [tools] { return new FrmPingHeng(*tools); });
  (void)host;
}

}  // namespace veltrano
