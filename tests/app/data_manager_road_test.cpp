// The data manager on the program's road, with the real windows: its reload leaves a wizard
// window that shows the stored design and goes on working with it, and the end-ring tool reads
// its current record.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/frm_shuju.h"
#include "app/mframe.h"
#include "app/work_windows.h"
#include "engine/record/record_writer.h"
#include "reference_motor.h"
#include "scratch_design.h"
#include "tools/core/end_ring.h"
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
  std::string InputBox(const std::string&, const std::string&, const std::string& defaultText, int,
                       int) override {
    return defaultText;
  }
  std::vector<std::string> messages;
};

class DataManagerRoad : public ::testing::Test, protected ScratchDesignOn<ScriptedQtHost> {
 protected:
  void SetUp() override {
    FakeHost quiet;
    DesignContext design(quiet, dir.path());
    ASSERT_EQ(PrepareReferenceMotor(design, "yc-4p-750w-na"), "");
    ASSERT_TRUE(store.Append(BuildDesignRecord(design)).ok);
    ctx.records = &store;
    frame = std::make_unique<MFrm>(ctx, FrameServices{});
    ConnectHostToFrame(host, *frame);
    RegisterWorkWindows(*frame, ctx, host);
  }
  void TearDown() override {
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* Window(const char* name) { return frame->WorkWindow(QString::fromUtf8(name)); }
  // What a handler left to be deleted is deleted.
  static void BackInTheEventLoop() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  DesignDatabase store{DesignDatabasePath(dir.path())};
  std::unique_ptr<MFrm> frame;
};

TEST_F(DataManagerRoad, ReloadLeavesAWizardWindowThatShowsAndEditsTheStoredDesign) {
  frame->ShowInData();
  QPointer<QWidget> wizard = Window(kFrmInData);
  ASSERT_NE(wizard, nullptr);
  QTest::keyClicks(wizard->findChild<QLineEdit*>("TxtType"), "draft");
  ASSERT_EQ(ctx.input->Text("TxtType"), "draft");

  auto* manager = dynamic_cast<FrmShuju*>(frame->ShowWorkWindow(QString::fromUtf8(kFrmShuju)));
  ASSERT_NE(manager, nullptr);
  manager->Recalculate();
  BackInTheEventLoop();

  EXPECT_EQ(Window(kFrmShuju), nullptr);
  EXPECT_TRUE(wizard.isNull());  // discarded with its form
  wizard = Window(kFrmInData);
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->isVisible());
  auto* model = wizard->findChild<QLineEdit*>("TxtType");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->text(), "CS56-1HP-4P");
  QTest::keyClicks(model, "X");
  EXPECT_EQ(ctx.input->Text("TxtType"), "CS56-1HP-4PX");
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
}

TEST_F(DataManagerRoad, EndRingToolDesignsFromTheCurrentRecordAsFromTheSameDesignInTheWizard) {
  ASSERT_EQ(LoadReferenceMotor(ctx, "yc-4p-750w-na"), "");
  QWidget* tool = frame->ShowWorkWindow(QString::fromUtf8(kFrmDuan));
  ASSERT_NE(tool, nullptr);
  auto results = [tool] {
    std::vector<std::string> texts;
    for (const char* box : EndRingForm::kResultBoxes)
      texts.push_back(tool->findChild<QLineEdit*>(box)->text().toStdString());
    return texts;
  };
  tool->findChild<QAbstractButton*>("Command2")->click();  // from the wizard
  const std::vector<std::string> fromWizard = results();
  ASSERT_FALSE(fromWizard.front().empty());
  for (const char* box : EndRingForm::kResultBoxes) tool->findChild<QLineEdit*>(box)->clear();

  host.messages.clear();
  tool->findChild<QAbstractButton*>("Command3")->click();  // from the data manager's record
  EXPECT_EQ(results(), fromWizard);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  ASSERT_NE(Window(kFrmShuju), nullptr);  // made to be read, not shown
  EXPECT_FALSE(Window(kFrmShuju)->isVisible());
}

}  // namespace
}  // namespace veltrano::test
