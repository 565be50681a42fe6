#include "app/work_windows.h"

#include "app/mframe.h"
#include "model/context.h"
#include "windows/frm_in_data.h"
#include "windows/qt_host.h"

namespace veltrano {

void RegisterWorkWindows(MFrm& frame, DesignContext& ctx, QtHost& host) {
  // One line per window as it comes: kFrmYou, kFrmShuju, kFrmPingHeng, kFrmSheet, kFrmDuan,
  // kFrmSK, kFrmCao, kFrmDm follow.
  frame.RegisterWorkWindow(kFrmInData, [&ctx] { return new FrmInData(ctx); });
  (void)host;
}

}  // namespace veltrano
