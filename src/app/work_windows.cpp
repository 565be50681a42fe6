#include "app/work_windows.h"

#include <QPointer>
#include <memory>

#include "app/frm_shuju.h"
#include "app/mframe.h"
#include "model/context.h"
#include "platform/design_database.h"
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
  frame.RegisterWorkWindow(kFrmInData, [&ctx] { return new FrmInData(ctx); });
  frame.RegisterWorkWindow(kFrmYou, [&ctx] { return new FrmYou(ctx); });
  // The data manager reads the database beside the block files; it is made afresh at each
  // showing after it was closed. Its reload discards the wizard window with the wizard's form.
  frame.RegisterWorkWindow(kFrmShuju, [&ctx, &frame] {
    auto* manager = new FrmShuju(ctx, DesignDatabasePath(ctx.sheet.Dir()));
    manager->discardWizardWindow = [&frame] { frame.DiscardWorkWindow(QString::fromUtf8(kFrmInData)); };
    return manager;
  });
  // The tools' forms live as long as the frame's factories, which outlive the windows.
  auto tools = std::make_shared<ToolForms>(ctx);
  // The end-ring tool reads the data manager's current record (making the window, unshown, when
  // it does not exist).
  tools->currentRecord = [&frame] {
    QPointer<FrmShuju> manager =
        dynamic_cast<FrmShuju*>(frame.EnsureWorkWindow(QString::fromUtf8(kFrmShuju)));
    return FieldSource{[manager](const std::string& box) { return manager ? manager->BoxText(box) : std::string(); },
                       [manager](const std::string& option) { return manager && manager->OptionSelected(option); }};
  };
  frame.RegisterWorkWindow(kFrmSheet, [tools] { return new FrmSheet(*tools); });
  frame.RegisterWorkWindow(kFrmDuan, [tools] { return new FrmDuan(*tools); });
  frame.RegisterWorkWindow(kFrmSK, [tools] { return new FrmSK(*tools); });
  frame.RegisterWorkWindow(kFrmCao, [tools] { return new FrmCao(*tools); });
  frame.RegisterWorkWindow(kFrmDm, [tools] { return new FrmDm(*tools); });
  frame.RegisterWorkWindow(kFrmPingHeng, [tools] { return new FrmPingHeng(*tools); });
  (void)host;
}

}  // namespace veltrano
