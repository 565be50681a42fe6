// The main frame: what every toolbar button, menu item and shortcut key does, how work windows
// are shown, the calculator and the information box, and the frame's layout.
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QWindow>

#include "app/about.h"
#include "app/help_window.h"
#include "app/mframe.h"
#include "core_failures.h"
#include "frame_fixture.h"
#include "platform/twips.h"
#include "windows/qt_host.h"

namespace veltrano::test {
namespace {

using Effects = std::vector<std::string>;

TEST_F(FrameTest, EveryToolbarButtonDoesWhatItsMenuItemDoes) {
  struct Button {
    const char* key;  // null: separator
    const char* caption;
    const char* tooltip;
    const char* menu;  // the menu item it stands for; null for "字体"
    const char* item;
  };
  const Button buttons[] = {
      {nullptr, nullptr, nullptr, nullptr, nullptr},
      {"opena", "打开", "打开一个文件", "文件(&F)", "打开(&O)"},
      {"savea", "保存", "保存一个文件", "文件(&F)", "保存(&S)"},
      {"fonta", "字体", "设置字体", nullptr, nullptr},
      {"printa", "打印", "打印文件", "文件(&F)", "打印(&P)"},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
      {"xinga", "平衡", "允许动平衡量计算", "设计(&D)", "允许动平衡量(&Y)"},
      {"sheeta", "冲片", "冲片设计", "设计(&D)", "冲片(&E)"},
      {"SKa", "斜槽", "设计斜槽", "设计(&D)", "斜槽(&C)"},
      {"Duan", "端环", "端环设计", "设计(&D)", "端环(&U)"},
      {"wirea", "绕组", "设计绕组", "设计(&D)", "绕组(&R)"},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
      {"cmpa", "计算", "调用计算器", "工具(&G)", "计算器(&S)"},
      {"xian", "线径", "线径换算", "工具(&G)", "线径换算(&X)"},
      {"cao", "槽满", "计算槽满率", "工具(&G)", "槽满率(&C)"},
      {"shuju", "管理", "数据管理器", "工具(&G)", "数据管理(&M)"},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
      {"abouta", "信息", "作者信息", "帮助(&H)", "信息(&A)"},
      {"wizarda", "帮助", "显示帮助主题", "帮助(&H)", "帮助主题(&C)"},
  };
  auto* bar = frame->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(buttons)));
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const Button& b = buttons[i];
    QAction* action = actions[i];
    SCOPED_TRACE(b.key ? b.key : "separator");
    if (!b.key) {
      EXPECT_TRUE(action->isSeparator());
      continue;
    }
    EXPECT_EQ(action->objectName(), QString::fromUtf8(b.key));
    EXPECT_EQ(action->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(action->toolTip(), QString::fromUtf8(b.tooltip));
    EXPECT_FALSE(action->icon().isNull());
    const Effects byButton = Run([action] { action->trigger(); });
    if (!b.menu) {
      EXPECT_TRUE(byButton.empty()) << byButton.front();
      continue;
    }
    QAction* item = MenuItem(QString::fromUtf8(b.menu), QString::fromUtf8(b.item));
    ASSERT_NE(item, nullptr) << b.item;
    // The button created the window; the menu item finds it.
    Effects expected = byButton;
    std::erase_if(expected, [](const std::string& e) { return e.starts_with("create "); });
    const Effects byMenu = Run([item] { item->trigger(); });
    EXPECT_FALSE(byMenu.empty());
    EXPECT_EQ(byMenu, expected);
  }
}

TEST_F(FrameTest, MenuItemsOpenTheirWindowOrCommand) {
  struct Case {
    const char* menu;
    const char* item;
    Effects first;  // the first time
  };
  const Case cases[] = {
      {"文件(&F)", "打开(&O)", {"report open"}},
      {"文件(&F)", "保存(&S)", {"report save"}},
      {"文件(&F)", "另存为(&A)", {"report save as"}},
      {"文件(&F)", "打印(&P)", {"report print"}},
      {"设计(&D)", "允许动平衡量(&Y)", {"create FrmPingHeng", "shown FrmPingHeng"}},
      {"设计(&D)", "冲片(&E)", {"create FrmSheet", "shown FrmSheet"}},
      {"设计(&D)", "端环(&U)", {"create FrmDuan", "shown FrmDuan"}},
      {"设计(&D)", "斜槽(&C)", {"create FrmSK", "shown FrmSK"}},
      {"设计(&D)", "绕组(&R)", {"create FrmInData", "shown FrmInData"}},
      {"工具(&G)", "计算器(&S)", {"calculator"}},
      {"工具(&G)", "槽满率(&C)", {"create FrmCao", "shown FrmCao"}},
      {"工具(&G)", "线径换算(&X)", {"create FrmDm", "shown FrmDm"}},
      {"工具(&G)", "数据管理(&M)", {"create FrmShuju", "shown FrmShuju"}},
      {"帮助(&H)", "帮助主题(&C)", {"create FrmHelp", "shown FrmHelp"}},
      {"帮助(&H)", "信息(&A)", {"modal FrmReg 信息"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = MenuItem(QString::fromUtf8(c.menu), QString::fromUtf8(c.item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Run([item] { item->trigger(); }), c.first);
  }
  // A second show finds the window and does not create it again.
  EXPECT_EQ(Run([this] { MenuItem("设计(&D)", "冲片(&E)")->trigger(); }),
            Effects{"shown FrmSheet"});
}

TEST_F(FrameTest, OnlyExactToolbarKeysDoAnything) {
  for (const char* key : {"fonta", "ska", "SKA", "duan", "Wirea", "wizarda ", "", "opena2"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Run([this, key] { frame->ToolbarClick(QString::fromUtf8(key)); }).empty());
  }
  EXPECT_EQ(Run([this] { frame->ToolbarClick(QStringLiteral("SKa")); }),
            (Effects{"create FrmSK", "shown FrmSK"}));
}

TEST_F(FrameTest, FunctionKeys) {
  // each key pressed in the frame, active again after the window the last one opened
  const auto press = [this](Qt::Key key) {
    return Run([this, key] {
      QApplication::setActiveWindow(frame.get());
      ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
      QTest::keyClick(frame.get(), key);
    });
  };
  EXPECT_EQ(press(Qt::Key_F1), (Effects{"create FrmHelp", "shown FrmHelp"}));
  EXPECT_EQ(press(Qt::Key_F12), Effects{"calculator"});
  EXPECT_EQ(press(Qt::Key_F5), (Effects{"create FrmInData", "shown FrmInData"}));
}

// Whether the frame takes the user's actions: its menus, toolbar, report pane and status bar.
bool FrameWorkEnabled(MFrm& frame) {
  const QWidget* parts[] = {frame.menuBar(), frame.findChild<QToolBar*>(QStringLiteral("Toolbar1")),
                            frame.centralWidget(), frame.statusBar()};
  bool on = true, off = true;
  for (const QWidget* part : parts) {
    on = on && part->isEnabled();
    off = off && !part->isEnabled();
  }
  EXPECT_TRUE(on || off) << "the frame is half enabled";
  return on;
}

// The work windows are windows of their own, owned by the frame: the window manager keeps them
// above it (a message box closing no longer buries them under it).
TEST_F(FrameTest, WorkWindowsAreOwnedByTheFrameAndKeptBetweenShowings) {
  QWidget* first = frame->ShowWorkWindow(kFrmDm);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isWindow());
  EXPECT_EQ(first->parentWidget(), frame.get());
  EXPECT_NE(first->windowHandle(), nullptr);
  EXPECT_EQ(first->windowHandle()->transientParent(), frame->windowHandle());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->objectName(), QStringLiteral("FrmDm"));

  // Closed by the user, shown again: the same window, so its boxes keep what was typed.
  first->close();
  EXPECT_EQ(frame->ShowWorkWindow(kFrmDm), first);
  EXPECT_TRUE(first->isVisible());
  // Minimised, shown again: restored.
  first->showMinimized();
  frame->ShowWorkWindow(kFrmDm);
  EXPECT_FALSE(first->isMinimized());

  // A window that unloads itself on close is created afresh on the next show.
  first->setAttribute(Qt::WA_DeleteOnClose);
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame->WorkWindow(kFrmDm), nullptr);
  events.clear();
  ASSERT_NE(frame->ShowWorkWindow(kFrmDm), nullptr);
  EXPECT_EQ(events.front(), "create FrmDm");

  // Disabling the frame during an optimisation leaves the work windows usable (Esc must reach
  // the winding window).
  QWidget* winding = frame->ShowWorkWindow(kFrmYou);
  frame->SetWorkEnabled(false);
  EXPECT_FALSE(FrameWorkEnabled(*frame));
  EXPECT_EQ(frame->cursor().shape(), Qt::WaitCursor);
  EXPECT_TRUE(winding->isEnabled());
  EXPECT_TRUE(frame->WorkWindow(kFrmDm)->isEnabled());
  frame->SetWorkEnabled(true);
  EXPECT_TRUE(FrameWorkEnabled(*frame));
  EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

// A window minimised once (the joins minimise the winding window), restored by the user, then
// hidden, is shown again in a new native window: on X11 the old one would open minimised, out
// of the user's sight.
TEST_F(FrameTest, AWindowOnceMinimisedComesBackShownNotMinimised) {
  QWidget* w = frame->ShowWorkWindow(kFrmYou);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const WId first = w->winId();
  w->showMinimized();
  w->showNormal();
  w->hide();
  frame->ShowWorkWindow(kFrmYou);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isMinimized());
  EXPECT_NE(w->windowHandle()->handle(), nullptr);
  EXPECT_NE(w->winId(), first);
  EXPECT_EQ(w->parentWidget(), frame.get());
  // a window never minimised keeps its native window
  QWidget* other = frame->ShowWorkWindow(kFrmDm);
  const WId kept = other->winId();
  other->hide();
  frame->ShowWorkWindow(kFrmDm);
  EXPECT_EQ(other->winId(), kept);
}

// The frame keeps its work windows above itself when it comes to the front: those shown and not
// minimised (each is minimised on its own), the one used last on top.
TEST_F(FrameTest, WorkWindowsKeptAboveTheFrameInTheOrderOfUse) {
  const auto use = [this](const char* name) {
    QWidget* w = frame->ShowWorkWindow(name);
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; })) << name;
    return w;
  };
  QWidget* dm = use(kFrmDm);
  QWidget* sheet = use(kFrmSheet);
  QWidget* wizard = use(kFrmInData);
  use(kFrmDm);
  EXPECT_EQ(frame->WindowsKeptAbove(), (std::vector<QWidget*>{sheet, wizard, dm}));
  wizard->showMinimized();
  sheet->hide();
  EXPECT_EQ(frame->WindowsKeptAbove(), std::vector<QWidget*>{dm});
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  EXPECT_TRUE(wizard->isMinimized());  // not brought back by the frame
  EXPECT_FALSE(sheet->isVisible());
}

// A window that cannot come up leaves the frame as it was; one that failed is told, not
// passed over.
TEST_F(FrameTest, WindowsThatCannotBeShownAreIgnored) {
  test::CoreFailures failures;
  frame->RegisterWorkWindow(kFrmSheet, []() -> QWidget* { throw std::runtime_error("no"); });
  frame->RegisterWorkWindow(kFrmDuan, []() -> QWidget* { return nullptr; });
  EXPECT_EQ(frame->ShowWorkWindow(kFrmSheet), nullptr);
  EXPECT_EQ(frame->ShowWorkWindow(kFrmDuan), nullptr);
  EXPECT_EQ(frame->ShowWorkWindow(QStringLiteral("FrmNotThere")), nullptr);
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(failures.failures.size(), 1u);
  EXPECT_EQ(failures.failures[0].what, "no");
}

TEST_F(FrameTest, CalculatorMissingSaysWhatToInstall) {
  calculatorInstalled = true;
  EXPECT_EQ(Run([this] { frame->StartCalculator(); }), Effects{"calculator"});
  calculatorInstalled = false;
  EXPECT_EQ(Run([this] { frame->StartCalculator(); }),
            (Effects{"calculator", std::string("message ") + kNoCalculatorMessage}));
  EXPECT_EQ(host.messages.back().title, "Veltrano");
  EXPECT_EQ(host.messages.back().buttons, MsgButtons::Ok);
}

// The information box, modal and fixed, and the status bar name the program, its version and
// release date and where its manual is; neither sends the user to an address.
TEST_F(FrameTest, InformationBoxAndStatusBarSayWhereTheManualIs) {
  bool modal = false, resizable = true;
  QString text;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    modal = box->isModal();
    resizable = box->minimumSize() != box->maximumSize();
    for (const QLabel* label : box->findChildren<QLabel*>()) text += label->text() + '\n';
    box->close();
  });
  events.clear();
  frame->ShowInformation();
  EXPECT_TRUE(modal);
  EXPECT_FALSE(resizable);
  EXPECT_TRUE(events.empty());
  const auto* status = frame->findChild<QLabel*>(QStringLiteral("SBarPanel1"));
  ASSERT_NE(status, nullptr);
  for (const QString& shown : {text, status->text()}) {
    SCOPED_TRACE(shown.toStdString());
    for (const char* part : {kProgramTitle, kProgramVersion, kReleaseDate, "帮助主题", "F1"})
      EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(shown.contains(QStringLiteral("http"))) << "an address";
    EXPECT_FALSE(shown.contains(QStringLiteral("www"))) << "an address";
  }
}

// The frame, the window manager's included, fills the screen's width and its height less 400
// twips from the top-left corner: whole on the screen.
TEST_F(FrameTest, LoadFillsTheScreenWidthAndClearsThePane) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  QCoreApplication::processEvents();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  const QRect outer = frame->frameGeometry();
  EXPECT_EQ(outer.topLeft(), area.topLeft());
  EXPECT_EQ(outer.width(), area.width());
  EXPECT_EQ(outer.height(), area.height() - TwipsToPixels(400, screen->logicalDotsPerInchY()));
  EXPECT_TRUE(frame->Pane().toPlainText().isEmpty());
  EXPECT_EQ(frame->Pane().palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(frame->Pane().objectName(), QStringLiteral("RTxt"));
  EXPECT_FALSE(ctx.state.RTxtChanged);
  EXPECT_FALSE(ctx.state.RTxtHasFile);
}

TEST_F(FrameTest, ReportPaneFollowsTheFrame) {
  auto* holder = frame->findChild<QWidget*>(QStringLiteral("Picture1"));
  auto* bar = frame->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(holder, nullptr);
  for (QSize size : {QSize(640, 480), QSize(1200, 700), QSize(300, 200)}) {
    frame->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->Pane().geometry(), holder->rect());
    EXPECT_EQ(holder->width(), frame->width());
    EXPECT_GE(holder->y(), bar->geometry().bottom());
  }
  // Minimised and restored: the pane fills the holder again.
  frame->showMinimized();
  QCoreApplication::processEvents();
  frame->showNormal();
  frame->resize(800, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->Pane().geometry(), holder->rect());
}

TEST_F(FrameTest, EditingThePaneMarksTheReportChanged) {
  EXPECT_FALSE(ctx.state.RTxtChanged);
  QTest::keyClicks(&frame->Pane(), QStringLiteral("x"));
  EXPECT_TRUE(ctx.state.RTxtChanged);
}

TEST_F(FrameTest, HostRequestsReachTheFrame) {
  QtHost qtHost;
  ConnectHostToFrame(qtHost, *frame);
  events.clear();
  qtHost.ShowWindow(WindowId::InData);
  ASSERT_NE(frame->WorkWindow(kFrmInData), nullptr);
  EXPECT_TRUE(frame->WorkWindow(kFrmInData)->isVisible());
  qtHost.HideWindow(WindowId::InData);
  EXPECT_FALSE(frame->WorkWindow(kFrmInData)->isVisible());
  qtHost.ShowPage(WindowId::You, 1, "TxtDm", true);
  EXPECT_TRUE(frame->WorkWindow(kFrmYou)->isVisible());
  qtHost.EnableFrame(false);
  EXPECT_FALSE(FrameWorkEnabled(*frame));
  qtHost.EnableFrame(true);
  EXPECT_TRUE(FrameWorkEnabled(*frame));
  qtHost.JoinReport(ReportJoin::Sheet);
  const Effects expected = {"create FrmInData", "shown FrmInData", "create FrmYou", "shown FrmYou",
                            "report join sheet"};
  EXPECT_EQ(events, expected);
  // Both joins leave the winding window minimised, with the report in view.
  EXPECT_TRUE(frame->WorkWindow(kFrmYou)->isMinimized());
  frame->WorkWindow(kFrmYou)->showNormal();
  qtHost.JoinReport(ReportJoin::AfterOptimisation);
  EXPECT_EQ(events.back(), "report join optimised");
  EXPECT_TRUE(frame->WorkWindow(kFrmYou)->isMinimized());
}

// A work window that switches pages: the host's page requests reach it.
class PagedWindow : public QWidget, public PageSwitching {
 public:
  std::vector<std::string> calls;
  void ShowPageAndFocus(int page, const std::string& control, bool selectText) override {
    calls.push_back(std::to_string(page) + " " + control + (selectText ? " selected" : ""));
  }
};

TEST_F(FrameTest, PageRequestsReachAWindowThatSwitchesPages) {
  auto* paged = new PagedWindow;
  frame->RegisterWorkWindow(kFrmInData, [paged] { return paged; });
  QtHost qtHost;
  ConnectHostToFrame(qtHost, *frame);
  qtHost.ShowPage(WindowId::InData, 2, "TxtW10", true);
  EXPECT_TRUE(paged->isVisible());
  EXPECT_EQ(paged->calls, std::vector<std::string>{"2 TxtW10 selected"});
}

}  // namespace
}  // namespace veltrano::test
