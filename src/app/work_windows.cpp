#include "app/work_windows.h"

#include "app/mframe.h"
#include "model/context.h"
#include "windows/frm_in_data.h"
#include "windows/frm_you.h"
#include "windows/qt_host.h"

namespace veltrano {

void RegisterWorkWindows(MFrm& frame, DesignContext& ctx, QtHost& host) {
  // One line per window as it comes: kFrmShuju, kFrmPingHeng, kFrmSheet, kFrmDuan,
  // kFrmSK, kFrmCao, kFrmDm follow.
  frame.RegisterWorkWindow(kFrmInData, [&ctx] { return new FrmInData(ctx); });
  frame.RegisterWorkWindow(kFrmYou, [&ctx] { return new FrmYou(ctx); });
  (void)host;
}

}  // namespace veltrano
