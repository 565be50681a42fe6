#include "app/mframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "app/about.h"
#include "app/frm_reg.h"
#include "app/help_window.h"
#include "app/report_document.h"
#include "app/report_font.h"
#include "app/table_upgrade.h"
#include "app/toolbar_icons.h"
#include "model/context.h"
#include "platform/desktop.h"
#include "platform/twips.h"
#include "windows/core_call.h"
#include "windows/held_keys.h"
#include "windows/qt_host.h"

namespace veltrano {

namespace {

// Marks a work window that was minimised at least once (see ShowWorkWindow).
constexpr const char* kMinimisedOnce = "veltranoMinimisedOnce";

// Layout of the frame, in twips.
constexpr int kToolbarHeightTwips = 720;
constexpr int kStatusBarHeightTwips = 375;
constexpr int kScreenHeightLessTwips = 400;

// The toolbar's buttons, left to right; a null key is a separator.
struct ToolbarButton {
  const char* key;
  const char* caption;
  const char* tooltip;
};
constexpr ToolbarButton kToolbarButtons[] = {
    {nullptr, nullptr, nullptr},
    {"opena", "打开", "打开一个文件"},
    {"savea", "保存", "保存一个文件"},
    {"fonta", "字体", "设置字体"},
    {"printa", "打印", "打印文件"},
    {nullptr, nullptr, nullptr},
    {"xinga", "平衡", "允许动平衡量计算"},
    {"sheeta", "冲片", "冲片设计"},
    {"SKa", "斜槽", "设计斜槽"},
    {"Duan", "端环", "端环设计"},
    {"wirea", "绕组", "设计绕组"},
    {nullptr, nullptr, nullptr},
    {"cmpa", "计算", "调用计算器"},
    {"xian", "线径", "线径换算"},
    {"cao", "槽满", "计算槽满率"},
    {"shuju", "管理", "数据管理器"},
    {nullptr, nullptr, nullptr},
    {"abouta", "信息", "作者信息"},
    {"wizarda", "帮助", "显示帮助主题"},
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

FrameServices FrameServices::Desktop() {
  FrameServices s;
  s.startCalculator = [] { return veltrano::StartCalculator(); };
  s.endProgram = [] { QCoreApplication::exit(0); };
  return s;
}

MFrm::MFrm(DesignContext& ctx, FrameServices services)
    : QMainWindow(nullptr), ctx_(ctx), services_(std::move(services)) {
  setObjectName(QStringLiteral("MFrm"));
  setWindowTitle(Utf8(kProgramTitle));
  setWindowIcon(ToolbarIcon(QStringLiteral("sheeta")));

  picture1_ = new QWidget(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setBackgroundRole(QPalette::Base);
  picture1_->setAutoFillBackground(true);
  auto* holder = new QVBoxLayout(picture1_);
  holder->setContentsMargins(0, 0, 0, 0);
  holder->setSpacing(0);
  pane_ = new QTextEdit(picture1_);
  pane_->setObjectName(QStringLiteral("RTxt"));
  pane_->setAcceptRichText(true);
  pane_->setFont(ReportFont());
  pane_->setLineWrapMode(QTextEdit::NoWrap);
  holder->addWidget(pane_);
  KeepAltTypingOut(pane_);
  setCentralWidget(picture1_);

  BuildMenus();
  BuildToolbar();
  BuildStatusBar();
  Load();
  RegisterWorkWindow(QString::fromUtf8(kFrmHelp), [] { return new HelpWindow; });

  report_ = services_.makeReport ? services_.makeReport(ctx_, *pane_, this)
                                 : std::make_unique<ReportDocument>(ctx_, *pane_, this);
}

MFrm::~MFrm() {
  // The work windows go first, while the frame they may reach is whole.
  for (auto& [name, entry] : workWindows_) delete entry.window.data();
}

void MFrm::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto item = [this](QMenu* menu, const char* text, std::function<void()> run,
                     QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(Utf8(text));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, run = std::move(run), action] {
      CallCore(action->text().remove('&').toStdString(), run, this);
    });
    return action;
  };
  auto show = [this](const char* name) { return [this, name] { ShowWorkWindow(Utf8(name)); }; };

  QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
  item(file, "打开(&O)", [this] { report_->Open(); });
  item(file, "保存(&S)", [this] { report_->Save(); });
  item(file, "另存为(&A)", [this] { report_->SaveAs(); });
  file->addSeparator();
  item(file, "打印(&P)", [this] { report_->Print(); });
  file->addSeparator();
  item(file, "退出(&E)", [this] { close(); });

  QMenu* design = bar->addMenu(QStringLiteral("设计(&D)"));
  item(design, "允许动平衡量(&Y)", show(kFrmPingHeng));
  item(design, "冲片(&E)", show(kFrmSheet));
  item(design, "端环(&U)", show(kFrmDuan));
  item(design, "斜槽(&C)", show(kFrmSK));
  // F5, F12 and F1 act from every window of the program, not only from the frame
  item(design, "绕组(&R)", [this] { ShowInData(); }, QKeySequence(Qt::Key_F5))
      ->setShortcutContext(Qt::ApplicationShortcut);

  QMenu* tools = bar->addMenu(QStringLiteral("工具(&G)"));
  item(tools, "计算器(&S)", [this] { StartCalculator(); }, QKeySequence(Qt::Key_F12))
      ->setShortcutContext(Qt::ApplicationShortcut);
  item(tools, "槽满率(&C)", show(kFrmCao));
  item(tools, "线径换算(&X)", show(kFrmDm));
  item(tools, "数据管理(&M)", show(kFrmShuju));

  QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
  item(help, "帮助主题(&C)", [this] { ShowHelpTopics(); }, QKeySequence(Qt::Key_F1))
      ->setShortcutContext(Qt::ApplicationShortcut);
  item(help, "信息(&A)", [this] { ShowInformation(); });

  // A menu closing brings the frame to the front: its work windows go back over it.
  for (QMenu* menu : {file, design, tools, help})
    connect(menu, &QMenu::aboutToHide, this, [this] {
      QMetaObject::invokeMethod(this, [this] { KeepWorkWindowsAbove(); }, Qt::QueuedConnection);
    });
}

void MFrm::BuildToolbar() {
  toolbarActions_ = {
      {QStringLiteral("opena"), [this] { report_->Open(); }},
      {QStringLiteral("savea"), [this] { report_->Save(); }},
      {QStringLiteral("printa"), [this] { report_->Print(); }},
      {QStringLiteral("xinga"), [this] { ShowWorkWindow(Utf8(kFrmPingHeng)); }},
      {QStringLiteral("sheeta"), [this] { ShowWorkWindow(Utf8(kFrmSheet)); }},
      {QStringLiteral("SKa"), [this] { ShowWorkWindow(Utf8(kFrmSK)); }},
      {QStringLiteral("Duan"), [this] { ShowWorkWindow(Utf8(kFrmDuan)); }},
      {QStringLiteral("wirea"), [this] { ShowInData(); }},
      {QStringLiteral("cmpa"), [this] { StartCalculator(); }},
      {QStringLiteral("xian"), [this] { ShowWorkWindow(Utf8(kFrmDm)); }},
      {QStringLiteral("cao"), [this] { ShowWorkWindow(Utf8(kFrmCao)); }},
      {QStringLiteral("shuju"), [this] { ShowWorkWindow(Utf8(kFrmShuju)); }},
      {QStringLiteral("abouta"), [this] { ShowInformation(); }},
      {QStringLiteral("wizarda"), [this] { ShowHelpTopics(); }},
  };

  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar_->setIconSize(QSize(24, 24));
  toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar_->toggleViewAction()->setEnabled(false);
  toolbar_->setMinimumHeight(TwipsToPixels(kToolbarHeightTwips, logicalDpiY()));
  for (const ToolbarButton& b : kToolbarButtons) {
    if (!b.key) {
      toolbar_->addSeparator();
      continue;
    }
    const QString key = Utf8(b.key);
    QAction* action = toolbar_->addAction(ToolbarIcon(key), Utf8(b.caption));
    action->setObjectName(key);
    action->setToolTip(Utf8(b.tooltip));
    action->setData(key);
    connect(action, &QAction::triggered, this, [this, key, action] {
      CallCore(action->text().toStdString(), [&] { ToolbarClick(key); }, this);
    });
  }
  addToolBar(Qt::TopToolBarArea, toolbar_);
}

void MFrm::BuildStatusBar() {
  QStatusBar* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("SBar"));
  bar->setSizeGripEnabled(true);
  bar->setMinimumHeight(TwipsToPixels(kStatusBarHeightTwips, logicalDpiY()));
  welcome_ = new QLabel(
      QStringLiteral("欢迎使用 %1 %2    版本 %3    发布日期 %4    %5")
          .arg(Utf8(kProgramTitle), Utf8(kProgramDescription), Utf8(kProgramVersion),
               Utf8(kReleaseDate), Utf8(kManualPlace)),
      bar);
  welcome_->setObjectName(QStringLiteral("SBarPanel1"));
  bar->addWidget(welcome_, 1);
  setStatusBar(bar);
}

// The whole screen width and the screen height less 400 twips at the top-left corner, the
// frame the window manager adds included: before the first show that frame is not known, so the
// first exposure, which knows it, fits the frame again.
void MFrm::FitToScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const int less = TwipsToPixels(kScreenHeightLessTwips, screen->logicalDotsPerInchY());
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  move(area.topLeft());
  resize(std::max(1, area.width() - frame.left() - frame.right()),
         std::max(1, area.height() - less - frame.top() - frame.bottom()));
}

void MFrm::Load() {
  FitToScreen();
  // An empty report pane on white.
  pane_->clear();
  QPalette palette = pane_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  pane_->setPalette(palette);
  AddUserTableFields(ctx_);
}

QWidget* MFrm::EnsureWorkWindow(const QString& name) {
  auto it = workWindows_.find(name);
  if (it == workWindows_.end() || !it->second.create) return nullptr;
  WorkWindowEntry& entry = it->second;
  if (entry.window) return entry.window;
  // A window that fails to come up is told and leaves the frame as it was.
  CallCore("打开窗口 " + name.toStdString(), [&] {
    QWidget* window = entry.create();
    if (!window) return;
    // A window of its own, owned by the frame: it goes with the frame, and the frame keeps it
    // above itself (changeEvent).
    window->setParent(this, window->windowFlags() | Qt::Window);
    window->installEventFilter(this);
    std::erase_if(byUse_, [](const QPointer<QWidget>& w) { return !w; });
    byUse_.push_back(window);
    if (window->objectName().isEmpty()) window->setObjectName(name);
    entry.window = window;
  });
  return entry.window;
}

QWidget* MFrm::ShowWorkWindow(const QString& name) {
  QWidget* window = EnsureWorkWindow(name);
  if (!window) return nullptr;
  // showing binds the window to its form
  CallCore("显示窗口 " + name.toStdString(), [&] {
    // A window that was minimised keeps, on X11, the minimised state as the one it opens in the
    // next time it is shown after a hide, whatever it was restored to: it would come back as
    // a minimised window the user cannot see. Shown again from hidden, it gets a new one.
    if (!window->isVisible() && window->property(kMinimisedOnce).toBool()) {
      window->setProperty(kMinimisedOnce, false);
      if (QWindow* native = window->windowHandle()) native->destroy();
    }
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
  });
  // The frame may come to the front meanwhile (a menu of the frame closing activates it): the
  // windows it keeps above itself go back over it, this one on top.
  QMetaObject::invokeMethod(
      this,
      [this, shown = QPointer<QWidget>(window)] {
        KeepWorkWindowsAbove();
        if (shown && shown->isVisible()) shown->raise();
      },
      Qt::QueuedConnection);
  return window;
}

void MFrm::RegisterWorkWindow(const QString& name, WindowFactory create) {
  workWindows_[name].create = std::move(create);
}

QWidget* MFrm::WorkWindow(const QString& name) const {
  auto it = workWindows_.find(name);
  return it == workWindows_.end() ? nullptr : it->second.window.data();
}

void MFrm::HideWorkWindow(const QString& name) {
  if (QWidget* window = WorkWindow(name)) window->hide();
}

void MFrm::DiscardWorkWindow(const QString& name) {
  auto it = workWindows_.find(name);
  if (it == workWindows_.end() || !it->second.window) return;
  QWidget* window = it->second.window;
  it->second.window = nullptr;
  window->hide();
  window->deleteLater();
}

void MFrm::ShowInData() { ShowWorkWindow(Utf8(kFrmInData)); }

void MFrm::StartCalculator() {
  if (services_.startCalculator && services_.startCalculator()) return;
  ctx_.host.Message(kNoCalculatorMessage, kProgramTitle, MsgIcon::None, MsgButtons::Ok);
}

void MFrm::ShowHelpTopics() {
  if (ManualText().isEmpty()) {
    ctx_.host.Message(kNoManualMessage, kProgramTitle, MsgIcon::Information, MsgButtons::Ok);
    return;
  }
  ShowWorkWindow(QString::fromUtf8(kFrmHelp));
}

void MFrm::ShowInformation() {
  FrmReg box(this);
  box.exec();
}

void MFrm::ToolbarClick(const QString& key) {
  auto it = toolbarActions_.find(key);
  if (it != toolbarActions_.end()) it->second();
}

std::vector<QWidget*> MFrm::WindowsKeptAbove() const {
  std::vector<QWidget*> above;
  for (const QPointer<QWidget>& w : byUse_)
    if (w && w->isVisible() && !w->isMinimized()) above.push_back(w);
  return above;
}

// An owned window stays above its owner. The window manager is not asked to keep it there (one
// that is would minimise the frame with it, as it does with a dialog): the frame raises its
// windows itself whenever it comes to the front, without taking the focus from it, and each
// window is still minimised on its own. The frame comes to the front when it becomes the active
// window and when it is clicked (the window manager raises a clicked window, active or not; the
// press is seen on the frame's native window, before a run's input gate holds it back).
void MFrm::KeepWorkWindowsAbove() {
  if (ending_ || QApplication::activeModalWidget()) return;
  for (QWidget* w : WindowsKeptAbove()) w->raise();
}

void MFrm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) KeepWorkWindowsAbove();
}

void MFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (QWindow* native = windowHandle(); native && !watchingClicks_) {
    native->installEventFilter(this);
    watchingClicks_ = true;
  }
}

bool MFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && !fitted_ &&
      !windowHandle()->frameMargins().isNull()) {
    fitted_ = true;
    FitToScreen();
    return false;
  }
  if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress) {
    // after the window manager has raised the frame for the click
    QMetaObject::invokeMethod(this, [this] { KeepWorkWindowsAbove(); }, Qt::QueuedConnection);
    return false;
  }
  if (event->type() == QEvent::WindowStateChange)
    if (auto* window = qobject_cast<QWidget*>(watched); window && window->isMinimized())
      window->setProperty(kMinimisedOnce, true);
  if (event->type() == QEvent::WindowActivate) {
    // the window used last goes on top when the frame raises them
    auto it = std::find_if(byUse_.begin(), byUse_.end(),
                           [watched](const QPointer<QWidget>& w) { return w.data() == watched; });
    if (it != byUse_.end()) std::rotate(it, it + 1, byUse_.end());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MFrm::SetWorkEnabled(bool enabled) {
  // The frame's own parts, not the frame: disabling it would disable the windows it owns, the
  // winding window with the run's cancel among them.
  for (QWidget* part : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(toolbar_),
                        centralWidget(), static_cast<QWidget*>(statusBar())})
    if (part) part->setEnabled(enabled);
  if (enabled)
    unsetCursor();
  else
    setCursor(Qt::WaitCursor);
}

void MFrm::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  // A second close while the question is still open waits for the answer.
  if (askingToClose_ || !Shutdown()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool MFrm::Shutdown() {
  askingToClose_ = true;
  const MsgResult answer =
      ctx_.host.Message(kCloseQuestion, kProgramTitle, MsgIcon::Question, MsgButtons::YesNo);
  if (answer != MsgResult::Yes) {
    askingToClose_ = false;
    return false;
  }

  if (!report_->IsEmpty() && ctx_.state.RTxtChanged) {
    const char* question = ctx_.state.RTxtHasFile ? kSaveEditedQuestion : kSaveNewQuestion;
    if (ctx_.host.Message(question, kProgramTitle, MsgIcon::Question, MsgButtons::YesNo) ==
        MsgResult::Yes) {
      // A cancelled dialog still ends the program. A save that failed (and said why) keeps it
      // open, so that the report is not lost: the user can save it elsewhere or answer No.
      ReportDocument::SaveResult saved = ReportDocument::SaveResult::Failed;
      CallCore("保存计算单", [&] { saved = report_->Save(); });
      if (saved == ReportDocument::SaveResult::Failed) {
        askingToClose_ = false;
        return false;
      }
    }
  }

  ctx_.sheet.CloseAll();
  for (const char* name : kShutdownDeletes) ctx_.sheet.Delete(name);

  // Every window closes as it is, without questions; a calculation still running stops at its
  // next yield.
  ending_ = true;
  askingToClose_ = false;
  ctx_.state.StopRequested = true;
  for (auto& [name, entry] : workWindows_)
    if (entry.window) entry.window->hide();
  if (services_.endProgram) services_.endProgram();
  return true;
}

void ConnectHostToFrame(QtHost& host, MFrm& frame) {
  host.SetDialogParent(&frame);
  auto workWindow = [&frame](const char* name) {
    const QString windowName = QString::fromUtf8(name);
    QtHost::WindowHooks hooks;
    hooks.show = [&frame, windowName] { frame.ShowWorkWindow(windowName); };
    hooks.hide = [&frame, windowName] { frame.HideWorkWindow(windowName); };
    hooks.showPage = [&frame, windowName](int page, const std::string& control, bool select) {
      if (auto* pages = dynamic_cast<PageSwitching*>(frame.ShowWorkWindow(windowName)))
        pages->ShowPageAndFocus(page, control, select);
    };
    return hooks;
  };
  host.RegisterWindow(WindowId::InData, workWindow(kFrmInData));
  host.RegisterWindow(WindowId::You, workWindow(kFrmYou));
  host.RegisterWindow(WindowId::Sheet, workWindow(kFrmSheet));
  host.RegisterWindow(WindowId::Duan, workWindow(kFrmDuan));
  host.RegisterWindow(WindowId::SK, workWindow(kFrmSK));
  host.RegisterWindow(WindowId::Cao, workWindow(kFrmCao));
  host.RegisterWindow(WindowId::Dm, workWindow(kFrmDm));
  host.RegisterWindow(WindowId::PingHeng, workWindow(kFrmPingHeng));
  host.RegisterWindow(WindowId::Shuju, workWindow(kFrmShuju));
  QtHost::WindowHooks frameHooks;
  frameHooks.show = [&frame] {
    if (frame.isMinimized()) frame.showNormal();
    frame.show();
    frame.raise();
    frame.activateWindow();
  };
  host.RegisterWindow(WindowId::Frame, frameHooks);
  host.SetFrameEnabler([&frame](bool enabled) { frame.SetWorkEnabled(enabled); });
  // Both joins leave the winding window minimised, so that the report is in view.
  host.SetReportJoiner([&frame](ReportJoin join) {
    frame.Report().Join(join);
    if (QWidget* you = frame.WorkWindow(QString::fromUtf8(kFrmYou))) you->showMinimized();
  });
}

}  // namespace veltrano
