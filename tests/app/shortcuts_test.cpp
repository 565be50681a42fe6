// The program's keys from every window with the focus in a box: F5 opens the data-input wizard,
// and a key held with Alt or Ctrl types nothing into the box (the window's own accelerators act,
// or nothing happens).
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

// The boxes the program's function keys are pressed in: one or two of every window.
constexpr Place kEveryWindow[] = {
    {kFrame, "RTxt"},           {kFrmInData, "TxtU"},   {kFrmYou, "TxtNm(1)"},
    {kFrmYou, "TxtPfw"},        {kFrmShuju, "TxtType"}, {kFrmShuju, "Text1"},
    {kFrmPingHeng, "Text1(0)"}, {kFrmSheet, "TxtS1"},   {kFrmDuan, "TxtDri"},
    {kFrmSK, "Txtp"},           {kFrmCao, "TxtW11"},    {kFrmDm, "TxtDm1"},
    {kFrmHelp, "TxtManual"},
};

// F5 opens the wizard from every window of the program, whatever box has the focus: the wizard
// comes up as the active window (from the wizard itself it stays so), and the box is unchanged.
TEST_F(Shortcuts, F5FromEveryWindow) {
  for (const Place& p : kEveryWindow) {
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

// F1 shows the manual and F12 starts the calculator from every window too, as the manual says
// ("按 F1 随时可以打开本说明书"), and neither changes the box that has the focus.
TEST_F(Shortcuts, F1AndF12FromEveryWindow) {
  for (const Place& p : kEveryWindow) {
    SCOPED_TRACE(Where(p));
    if (std::string(p.window) != kFrmHelp) frame->HideWorkWindow(QString::fromUtf8(kFrmHelp));
    QWidget* box = FocusOn(p);
    ASSERT_NE(box, nullptr);
    const QString before = TextOf(box);
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([this] {
      QWidget* help = frame->WorkWindow(QString::fromUtf8(kFrmHelp));
      return help && help->isVisible() && QApplication::activeWindow() == help;
    }));
    box = FocusOn(p);
    ASSERT_NE(box, nullptr);
    const int started = calculatorsStarted;
    QTest::keyClick(box, Qt::Key_F12);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calculatorsStarted == started + 1; }));
    EXPECT_EQ(TextOf(box).toStdString(), before.toStdString());
  }
  for (const std::string& m : host.messages) ADD_FAILURE() << m;
}

// A digit pressed with Alt, Ctrl or both in a box of any window is not typed into it (a coil
// box once went from 108 to 1082 with Alt+2). Where the window has the key as an accelerator
// (the pages "&2..." of the wizard and the data manager) it acts; elsewhere nothing happens. The
// same digit alone is typed, so the box takes typing.
TEST_F(Shortcuts, AltDigitTypesNothing) {
  struct Case {
    Place at;
    int altTwoTurnsTo;  // the page Alt+2 shows, -1 when the window has no such accelerator
  };
  const Case cases[] = {
      {{kFrame, "RTxt"}, -1},          {{kFrmInData, "TxtU"}, 1},
      {{kFrmInData, "TxtType"}, 1},    {{kFrmYou, "TxtNm(1)"}, -1},
      {{kFrmYou, "TxtDm"}, -1},        {{kFrmYou, "TxtPfw"}, -1},
      {{kFrmShuju, "TxtNm(1)"}, 1},    {{kFrmShuju, "Text1"}, 1},
      {{kFrmPingHeng, "Text1(0)"}, -1}, {{kFrmSheet, "TxtS1"}, 1},
      {{kFrmDuan, "TxtDri"}, -1},      {{kFrmSK, "Txtp"}, -1},
      {{kFrmCao, "TxtW11"}, -1},       {{kFrmDm, "TxtDm1"}, -1},
  };
  const Qt::KeyboardModifiers held[] = {Qt::AltModifier, Qt::ControlModifier,
                                        Qt::AltModifier | Qt::ControlModifier,
                                        Qt::AltModifier | Qt::ShiftModifier};
  for (const Case& c : cases) {
    for (const Qt::KeyboardModifiers mods : held) {
      SCOPED_TRACE(Where(c.at) + " modifiers " + std::to_string(mods.toInt()));
      QWidget* box = FocusOn(c.at);
      ASSERT_NE(box, nullptr);
      QTabWidget* tabs = PageOf(box).first;
      const int page = tabs ? tabs->currentIndex() : -1;
      const QString before = TextOf(box);
      QTest::keyClick(box, Qt::Key_2, mods);
      EXPECT_EQ(TextOf(box).toStdString(), before.toStdString());
      if (tabs) {
        const bool accelerator = mods == Qt::AltModifier && c.altTwoTurnsTo >= 0;
        EXPECT_EQ(tabs->currentIndex(), accelerator ? c.altTwoTurnsTo : page);
      }
    }
    EXPECT_EQ(ctx.winding->Text(WindingInput::MainCoilBox(1)), "108");
    QWidget* box = FocusOn(c.at);
    ASSERT_NE(box, nullptr);
    const QString before = TextOf(box);
    QTest::keyClick(box, Qt::Key_2);
    EXPECT_NE(TextOf(box).toStdString(), before.toStdString()) << "the box takes no typing";
    ctx.winding->SetText(WindingInput::MainCoilBox(1), "108");
  }
}

}  // namespace
}  // namespace veltrano
