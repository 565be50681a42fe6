// The winding window while a calculation runs, as an impatient user meets it: a double click on
// the optimisation button, input that comes as no key or mouse event, Esc pressed in another
// window, and what the windows show while a run lasts (the busy pointer, greyed controls).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "engine/forms/winding_form.h"
#include "winding_window_fixture.h"
#include "windows/form_binding.h"
#include "windows/frm_in_data.h"

namespace veltrano {
namespace {

// The capacitor-start motor: its optimisation yields thousands of times and finds a winding.
class RunLockTest : public test::FrmYouTest {
 protected:
  void SetUp() override {
    FrmYouTest::SetUp();
    Load("yc-4p-750w-na");
    window->Tabs()->setCurrentIndex(WindingInput::kPageAuto);
    ASSERT_EQ(Form().CurrentPage(), WindingInput::kPageAuto);
    host.yields = 0;
  }
  QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
  // A mouse event on the middle of `w` at `ms` of the window system's clock.
  static void Mouse(QWidget* w, QEvent::Type type, quint64 ms) {
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    e.setTimestamp(ms);
    QApplication::sendEvent(w, &e);
  }
  static void Click(QWidget* w, quint64 ms) {
    Mouse(w, QEvent::MouseButtonPress, ms);
    Mouse(w, QEvent::MouseButtonRelease, ms + 60);
  }
  bool Cancelled() const { return ctx.state.StopRequested; }
};

class RunButtons : public RunLockTest {};

// The optimisation button turns into its cancel as the run starts: the second click of a double
// click (within the desktop's double-click interval of the first) starts nothing and cancels
// nothing; a click after the interval is the cancel.
TEST_F(RunButtons, DoubleClickIsNotACancel) {
  const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  const quint64 t0 = 1'000'000;
  QPushButton* button = Button("CmdST");
  bool stillRunning = false;
  int cancelledAt = 0;
  host.onYield = [&] {
    if (host.yields == 1) {
      // the rest of the double click, queued behind the first click
      Mouse(button, QEvent::MouseButtonPress, t0 + 150);
      Mouse(button, QEvent::MouseButtonDblClick, t0 + 150);
      Mouse(button, QEvent::MouseButtonRelease, t0 + 210);
      stillRunning = !Cancelled() && button->text().toStdString() == kCancelCaption;
    } else if (host.yields == 20) {
      Click(button, t0 + 150 + interval);  // a later click: the cancel
      cancelledAt = Cancelled() ? host.yields : 0;
    }
  };
  Click(button, t0);
  host.onYield = nullptr;
  EXPECT_TRUE(stillRunning);
  EXPECT_EQ(cancelledAt, 20);
  EXPECT_LE(host.yields, 22);
  EXPECT_TRUE(host.messages.empty());  // a cancel announces nothing
  EXPECT_EQ(button->text().toStdString(), kOptimiseCaption);
}

class RunInputGate : public RunLockTest {};

// Text from an input method (the usual way Chinese is typed) and text dropped into a box come as
// no key or mouse event. During a run both are held back like typing, in every window: the
// wizard's boxes, which the run reads and whose form is not the one running, and the winding
// window's own. The boxes and their forms keep their text; after the run the same input
// reaches the wizard.
TEST_F(RunInputGate, HoldsInputMethodTextAndDrops) {
  FrmInData wizard(ctx);
  wizard.show();
  struct Box {
    QLineEdit* edit;
    veltrano::Form* form;
    const char* name;
  };
  const Box boxes[] = {
      {wizard.findChild<QLineEdit*>(QStringLiteral("TxtP2")), ctx.input.get(), "TxtP2"},
      {Find<QLineEdit>("TxtPfw"), ctx.winding.get(), "TxtPfw"},
  };
  auto commit = [](QLineEdit* box) {
    QInputMethodEvent e;
    e.setCommitString(QStringLiteral("9"));
    QApplication::sendEvent(box, &e);
  };
  auto drop = [](QLineEdit* box) {
    QMimeData text;
    text.setText(QStringLiteral("77"));
    const QPointF at = QRectF(box->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
  };
  std::vector<std::string> before, duringRun;
  for (const Box& b : boxes) {
    ASSERT_NE(b.edit, nullptr) << b.name;
    before.push_back(b.form->Text(b.name));
  }
  bool tried = false;
  host.onYield = [&] {
    if (tried) return;
    tried = true;
    for (const Box& b : boxes) {
      b.edit->window()->activateWindow();
      b.edit->setFocus();
      commit(b.edit);
      drop(b.edit);
      duringRun.push_back(b.edit->text().toStdString());
    }
  };
  Button("CmdST")->click();
  host.onYield = nullptr;
  ASSERT_TRUE(tried);
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    SCOPED_TRACE(boxes[i].name);
    EXPECT_EQ(duringRun[i], before[i]);
    EXPECT_EQ(boxes[i].form->Text(boxes[i].name), before[i]);
  }

  // no run: the same input reaches the wizard's box and its form
  QLineEdit* p2 = boxes[0].edit;
  p2->setFocus();
  commit(p2);
  EXPECT_NE(ctx.input->Text("TxtP2"), before[0]);
  const std::string typed = ctx.input->Text("TxtP2");
  drop(p2);
  EXPECT_NE(ctx.input->Text("TxtP2"), typed);
}

class RunEsc : public RunLockTest {};

// Esc pressed while the optimisation runs, in whichever window of the program has the focus
// (the wizard, another window such as the frame or a tool, one with an Esc of its own), reaches
// the run's cancel: the run stops at its next yield, and the other window's Esc does nothing.
TEST_F(RunEsc, EscInAnyWindowCancelsTheRun) {
  FrmInData wizard(ctx);
  wizard.show();
  QWidget other;  // a window of the program with a box
  auto* otherBox = new QLineEdit(&other);
  other.show();
  QWidget closing;  // a window whose Esc closes it
  auto* closingBox = new QLineEdit(&closing);
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &closing);
  int closingEscs = 0;
  QObject::connect(esc, &QShortcut::activated, [&closingEscs] { ++closingEscs; });
  closing.show();

  struct Case {
    const char* where;
    QWidget* window;
    QWidget* focus;
  };
  const Case cases[] = {
      {"wizard", &wizard, wizard.findChild<QLineEdit*>(QStringLiteral("TxtP2"))},
      {"another window", &other, otherBox},
      {"a window with its own Esc", &closing, closingBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_NE(c.focus, nullptr);
    host.yields = 0;
    ctx.state.StopRequested = false;
    constexpr int kAt = 30;
    host.onYield = [&] {
      if (host.yields != kAt) return;
      c.window->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(c.window));
      c.focus->setFocus();
      QTest::keyClick(c.focus, Qt::Key_Escape);
    };
    Button("CmdST")->click();
    host.onYield = nullptr;
    EXPECT_TRUE(Cancelled());
    EXPECT_LE(host.yields, kAt + 2);
    EXPECT_EQ(Button("CmdST")->text().toStdString(), kOptimiseCaption);
  }
  EXPECT_EQ(closingEscs, 0);
}

class RunLook : public RunLockTest {
 protected:
  // Controls the form has enabled whose widgets show greyed.
  std::vector<std::string> Greyed(std::initializer_list<const char*> names) {
    std::vector<std::string> greyed;
    for (const char* name : names)
      if (Form().Get(name).enabled && !Find<QWidget>(name)->isEnabled()) greyed.push_back(name);
    return greyed;
  }
  bool Busy() const {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  }
};

// A run that gives the event loop its turns (the quick design) shows the busy pointer over the
// program's windows from its first pass on; once it has lasted a moment its window's controls
// grey, and the pages' tabs with them, while the progress bar shows on; a box the run opens is
// answered over the window as it is. At the end everything is as the form says, the pointer
// the arrow.
TEST_F(RunLook, BusyPointerAndGreyedControlsWhileALongRunLasts) {
  const auto controls = {"Command12", "CmdST", "TxtPfw", "TxtC1", "OptAL", "OptChuGong", "Check2",
                         "CmdZhuSJ", "Command5", "CmdBack", "CmdShuJu"};
  bool busyBeforePass = true, busyAtFirstPass = false, greyedAtOnce = false, barShown = false;
  bool tabsGreyed = false;
  std::vector<std::string> greyedLater, greyedUnderBox, greyedAfterBox;
  std::size_t enabled = 0;  // by the form
  for (const char* name : controls) enabled += Form().Get(name).enabled;
  ASSERT_GE(enabled, 8u);
  const auto allGreyed = [&] { return Greyed(controls).size() == enabled; };
  QElapsedTimer sinceClick;
  host.onYield = [&] {
    if (host.yields != 1) return;
    busyBeforePass = Busy();
    QCoreApplication::processEvents();  // the host's pass of the event loop
    busyAtFirstPass = Busy();
    // judged only while the run cannot have lasted long enough to grey (a busy machine may
    // have taken longer to get here)
    if (sinceClick.elapsed() < FormFollower::kGreyAfterMs) greyedAtOnce = !Greyed(controls).empty();
    EXPECT_TRUE(QTest::qWaitFor(allGreyed));
    greyedLater = Greyed(controls);
    barShown = Find<QProgressBar>("PBar1")->isEnabled();
    tabsGreyed = !window->Tabs()->tabBar()->isEnabled();
    QDialog box;  // a box of the run
    box.setModal(true);
    box.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Greyed(controls).empty(); }));
    greyedUnderBox = Greyed(controls);
    box.close();
    EXPECT_TRUE(QTest::qWaitFor(allGreyed));
    greyedAfterBox = Greyed(controls);
  };
  sinceClick.start();
  Button("Command12")->click();
  host.onYield = nullptr;
  EXPECT_FALSE(busyBeforePass);
  EXPECT_TRUE(busyAtFirstPass);
  EXPECT_FALSE(greyedAtOnce);
  EXPECT_EQ(greyedLater.size(), enabled);
  EXPECT_TRUE(barShown);
  EXPECT_TRUE(tabsGreyed);
  EXPECT_TRUE(greyedUnderBox.empty());
  EXPECT_EQ(greyedAfterBox.size(), enabled);

  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(Greyed(controls).empty());
  for (const std::string& name : Form().Order()) {
    auto* w = window->findChild<QWidget*>(QString::fromStdString(name));
    if (w) {
      EXPECT_EQ(!w->testAttribute(Qt::WA_ForceDisabled), Form().Get(name).enabled) << name;
    }
  }
  EXPECT_TRUE(window->Tabs()->tabBar()->isEnabled());
}

// During the optimisation its cancel stays live among the greyed controls.
TEST_F(RunLook, TheCancelStaysLive) {
  bool greyed = false, live = false;
  host.onYield = [&] {
    if (host.yields != 1) return;
    greyed = QTest::qWaitFor([&] { return !Find<QWidget>("TxtPfw")->isEnabled(); });
    live = Button("CmdST")->isEnabled();
    Button("CmdST")->click();
  };
  Button("CmdST")->click();
  host.onYield = nullptr;
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(live);
  EXPECT_TRUE(Cancelled());
}

// A run whose calculation never gives the event loop a turn shows no busy pointer and greys
// nothing; after a run that was refused (an entry check) or stopped (the cancel) the pointer is
// the arrow again and the controls are as the form says.
TEST_F(RunLook, NothingWithoutAPassAndRestoredAfterARefusalAndAStop) {
  bool pointerSeen = false;
  host.onYield = [&] { pointerSeen = pointerSeen || QApplication::overrideCursor(); };
  Button("Command12")->click();  // the quick design: yields, but this host passes no event loop
  host.onYield = nullptr;
  QCoreApplication::processEvents();
  EXPECT_GT(host.yields, 0);
  EXPECT_FALSE(pointerSeen);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  window->Tabs()->setCurrentIndex(WindingInput::kPageAuto);
  const std::string limit = Form().Text("TxtAJmax");
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "stopped");
    Form().SetText("TxtAJmax", refused ? "0" : limit);
    host.messages.clear();
    host.yields = 0;
    host.onYield = [&] {
      QCoreApplication::processEvents();
      if (host.yields == 40) Button("CmdST")->click();
    };
    Button("CmdST")->click();
    host.onYield = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (const char* name : {"Command12", "CmdShuJu", "CmdBack", "Cmdok", "Cmdend", "CmdST", "TxtPfw"})
      EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(!host.messages.empty(), refused);
    EXPECT_TRUE(Cancelled());
  }
}

}  // namespace
}  // namespace veltrano
