// The program's keys from every window with the focus in a box: F5 opens the data-input wizard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "app/help_window.h"
#include "engine/record/record_writer.h"
#include "model/winding_input.h"
#include "platform/design_database.h"
#include "program_windows_fixture.h"
#include "reference_motor.h"

namespace veltrano {
namespace {

constexpr const char* kFrame = "MFrm";

// A box of a window: the frame's report pane, or a box of a work window.
struct Place {
  const char* window;
  const char* box;
};

std::string Where(const Place& p) { return std::string(p.window) + " " + p.box; }

QString TextOf(const QWidget* box) {
  if (auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  if (auto* text = qobject_cast<const QTextEdit*>(box)) return text->toPlainText();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(box)) return plain->toPlainText();
  return {};
}

// The tab widget whose page holds `w`, and that page; null when none does.
std::pair<QTabWidget*, QWidget*> PageOf(QWidget* w) {
  for (QWidget* page = w; page && !page->isWindow(); page = page->parentWidget()) {
    QWidget* stack = page->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(page) >= 0) return {tabs, page};
  }
  return {nullptr, nullptr};
}

// The frame with every work window over a motor whose winding window holds coil turns, and a
// stored design that the data manager shows.
class Shortcuts : public test::ProgramWindows {
 protected:
  void SetUp() override {
    ProgramWindows::SetUp();
    {
      test::FakeHost quiet;
      DesignContext stored(quiet, dir.path());
      ASSERT_EQ(test::PrepareReferenceMotor(stored, "yc-4p-750w-na"), "");
      ASSERT_TRUE(store.Append(BuildDesignRecord(stored)).ok);
    }
    ctx.records = &store;
    ASSERT_EQ(test::LoadReferenceMotor(ctx, "yl-4p-550w-cn"), "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ctx.winding->SetText(WindingInput::MainCoilBox(1), "108");
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  }

  QWidget* WindowOf(const Place& p) {
    if (std::string(p.window) == kFrame) return frame.get();
    return frame->ShowWorkWindow(QString::fromUtf8(p.window));
  }

  // Shows the window of `p` at the page that holds its box, makes it the active window and puts
  // the focus in the box; null when that cannot be done.
  QWidget* FocusOn(const Place& p) {
    QWidget* window = WindowOf(p);
    if (!window) return nullptr;
    auto* box = window->findChild<QWidget*>(QString::fromUtf8(p.box));
    if (!box) return nullptr;
    if (auto [tabs, page] = PageOf(box); tabs) tabs->setCurrentWidget(page);
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    box->setFocus();
    if (!QTest::qWaitFor([box] { return box->hasFocus(); })) return nullptr;
    return box;
  }

  DesignDatabase store{DesignDatabasePath(dir.path())};
};

// F5 opens the wizard from every window of the program, whatever box has the focus: the wizard
// comes up as the active window (from the wizard itself it stays so), and the box is unchanged.
TEST_F(Shortcuts, F5FromEveryWindow) {
  const Place places[] = {
      {kFrame, "RTxt"},           {kFrmInData, "TxtU"},     {kFrmYou, "TxtNm(1)"},
      {kFrmYou, "TxtPfw"},        {kFrmShuju, "TxtType"},   {kFrmShuju, "Text1"},
      {kFrmPingHeng, "Text1(0)"}, {kFrmSheet, "TxtS1"},     {kFrmDuan, "TxtDri"},
      {kFrmSK, "Txtp"},           {kFrmCao, "TxtW11"},      {kFrmDm, "TxtDm1"},
      {kFrmHelp, "TxtManual"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(Where(p));
    if (std::string(p.window) != kFrmInData) frame->HideWorkWindow(QString::fromUtf8(kFrmInData));
    QWidget* box = FocusOn(p);
    ASSERT_NE(box, nullptr);
    const QString before = TextOf(box);
    QTest::keyClick(box, Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([this] {
      QWidget* wizard = frame->WorkWindow(QString::fromUtf8(kFrmInData));
      return wizard && wizard->isVisible() && QApplication::activeWindow() == wizard;
    }));
    EXPECT_EQ(TextOf(box).toStdString(), before.toStdString());
  }
  for (const std::string& m : host.messages) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace veltrano
