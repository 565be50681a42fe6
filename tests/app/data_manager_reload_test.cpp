// The reload on the program's road: the wizard window, made before, shows the stored design the
// data manager hands back and goes on working with it; the data manager is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <deque>

#include "app/frm_shuju.h"
#include "app/mframe.h"
#include "app/work_windows.h"
#include "engine/record/record_writer.h"
#include "fake_host.h"
#include "reference_motor.h"
#include "temp_dir.h"
#include "windows/qt_host.h"

namespace veltrano::test {
namespace {

// The Qt host with its boxes answered by the test.
class ScriptedQtHost : public QtHost {
 public:
  MsgResult Message(const std::string& text, const std::string&, MsgIcon, MsgButtons buttons) override {
    messages.push_back(text);
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  }
  std::vector<std::string> messages;
};

TEST(DataManagerReload, TheWizardWindowShowsAndKeepsWorkingWithTheStoredDesign) {
  TempDir dir;
  DesignDatabase store(DesignDatabasePath(dir.path()));
  {
    FakeHost quiet;
    DesignContext design(quiet, dir.path());
    ASSERT_EQ(PrepareReferenceMotor(design, "yc-4p-750w-na"), "");
    ASSERT_TRUE(store.Append(BuildDesignRecord(design)).ok);
  }
  ScriptedQtHost host;
  DesignContext ctx(host, dir.path());
  ctx.records = &store;
  FrameServices services;
  MFrm frame(ctx, services);
  ConnectHostToFrame(host, frame);
  RegisterWorkWindows(frame, ctx, host);

  frame.ShowInData();
  QWidget* wizard = frame.WorkWindow(QString::fromUtf8(kFrmInData));
  ASSERT_NE(wizard, nullptr);
  auto* model = wizard->findChild<QLineEdit*>("TxtType");
  ASSERT_NE(model, nullptr);
  QTest::keyClicks(model, "draft");
  ASSERT_EQ(ctx.input->Text("TxtType"), "draft");

  auto* manager = dynamic_cast<FrmShuju*>(frame.ShowWorkWindow(QString::fromUtf8(kFrmShuju)));
  ASSERT_NE(manager, nullptr);
  manager->Recalculate();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();  // the old form and the window go

  EXPECT_EQ(frame.WorkWindow(QString::fromUtf8(kFrmShuju)), nullptr);
  EXPECT_TRUE(wizard->isVisible());
  model = wizard->findChild<QLineEdit*>("TxtType");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->text(), "CS56-1HP-4P");
  QTest::keyClicks(model, "X");
  EXPECT_EQ(ctx.input->Text("TxtType"), "CS56-1HP-4PX");
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
}

}  // namespace
}  // namespace veltrano::test
