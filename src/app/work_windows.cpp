#include "app/work_windows.h"

#include "app/mframe.h"
#include "model/context.h"
#include "windows/qt_host.h"

namespace veltrano {

void RegisterWorkWindows(MFrm& frame, DesignContext& ctx, QtHost& host) {
  // One line per window as it comes: kFrmInData, kFrmYou, kFrmShuju, kFrmPingHeng, kFrmSheet,
  // kFrmDuan, kFrmSK, kFrmCao, kFrmDm.
  (void)frame;
  (void)ctx;
  (void)host;
}

}  // namespace veltrano
