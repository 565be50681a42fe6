// `MFrm`: the main frame.
//
// Menus, the toolbar `Toolbar1`, the report pane `RTxt` in its holder `Picture1`, and the status
// bar `SBar`. Every menu item and toolbar button opens its window through one show function, or
// starts the calculator, shows the manual or shows the information box. The work windows
// (the data-input wizard, the winding window, the data manager, the six tools, the manual) are
// top-level windows of their own, each minimised on its own, owned by the frame: the frame
// keeps them above itself and they go with it. Each registers a factory here and the frame
// creates it on first show.
//
// Closing the frame by any means runs the shutdown: it asks whether to close, offers to save an
// edited report, closes every open file, deletes the block files and the curve picture, and
// ends the program. Its questions go through the design context's host.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/host.h"

class QLabel;
class QTextEdit;
class QToolBar;

namespace veltrano {

struct DesignContext;
class QtHost;
class ReportDocument;

// Names of the work windows, as registered and shown.
inline constexpr const char* kFrmInData = "FrmInData";      // data-input wizard
inline constexpr const char* kFrmYou = "FrmYou";            // winding design window
inline constexpr const char* kFrmShuju = "FrmShuju";        // data manager
inline constexpr const char* kFrmPingHeng = "FrmPingHeng";  // permitted residual unbalance
inline constexpr const char* kFrmSheet = "FrmSheet";        // lamination slot sizing
inline constexpr const char* kFrmDuan = "FrmDuan";          // end-ring sizing
inline constexpr const char* kFrmSK = "FrmSK";              // skew width and harmonics
inline constexpr const char* kFrmCao = "FrmCao";            // slot fill
inline constexpr const char* kFrmDm = "FrmDm";              // wire-size conversion

// The shutdown's question, and the two save questions.
inline constexpr const char* kCloseQuestion = "    谢谢您的使用！！真的要关闭程序吗?";
inline constexpr const char* kSaveEditedQuestion = "保存所作的修改吗?";
inline constexpr const char* kSaveNewQuestion = "文件未保存,是否存盘?";
// Shown when no desktop calculator is installed.
inline constexpr const char* kNoCalculatorMessage =
    "请安装计算器程序 gnome-calculator（或 kcalc、galculator、qalculate-gtk、xcalc）。";

// The files the shutdown deletes from the working folder, in this order.
inline constexpr const char* kShutdownDeletes[] = {"data.tmp", "zhu.tmp", "fu.tmp", "temtu",
                                                   "danxing.tmp"};

// What the frame asks of the desktop; tests put their own in.
struct FrameServices {
  std::function<bool()> startCalculator;  // false when no calculator could be started
  std::function<void()> endProgram;       // the last step of the shutdown
  // Makes the report document over the pane; null makes the plain ReportDocument.
  std::function<std::unique_ptr<ReportDocument>(DesignContext&, QTextEdit&, QWidget*)> makeReport;

  // The desktop's calculator; ending leaves the event loop.
  static FrameServices Desktop();
};

class MFrm : public QMainWindow {
  Q_OBJECT
 public:
  // Creates a work window (the frame makes itself its owner); called on its first show.
  using WindowFactory = std::function<QWidget*()>;

  explicit MFrm(DesignContext& ctx, FrameServices services = FrameServices::Desktop());
  ~MFrm() override;

  // --- work windows ---
  void RegisterWorkWindow(const QString& name, WindowFactory create);
  // Creates the window when it does not exist yet, shows it and brings it to the front; an
  // existing window keeps its field values. Returns it, or null when there is no factory or
  // showing failed (a failure is ignored).
  QWidget* ShowWorkWindow(const QString& name);
  // The window, created (not shown) when it does not exist yet; null when there is no factory.
  QWidget* EnsureWorkWindow(const QString& name);
  // The window when it exists, else null.
  QWidget* WorkWindow(const QString& name) const;
  void HideWorkWindow(const QString& name);
  // Lets a work window go: hidden at once, deleted once control is back in the event loop; the
  // next show creates it afresh.
  void DiscardWorkWindow(const QString& name);

  // --- commands of the menus and the toolbar ---
  void ShowInData();            // "绕组(&R)", F5
  void StartCalculator();       // "计算器(&S)", F12
  void ShowHelpTopics();        // "帮助主题(&C)", F1: the manual in a window of the program
  void ShowInformation();       // "信息(&A)": the modal information box
  // A toolbar click: dispatches on the button's key, exactly as written; other keys do nothing.
  void ToolbarClick(const QString& key);

  // The work windows the frame keeps above itself whenever it comes to the front: those shown
  // and not minimised, the one used last last (on top).
  std::vector<QWidget*> WindowsKeptAbove() const;

  // The optimisation disables the frame's menus, toolbar, report pane and status bar, with the
  // busy pointer over it, while it runs; the windows the frame owns stay enabled.
  void SetWorkEnabled(bool enabled);

  ReportDocument& Report() { return *report_; }
  QTextEdit& Pane() { return *pane_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildStatusBar();
  void Load();
  void FitToScreen();
  // The shutdown; true when the program ends, false when the user stays.
  bool Shutdown();
  // Raises the work windows kept above the frame (WindowsKeptAbove).
  void KeepWorkWindowsAbove();

  struct WorkWindowEntry {
    WindowFactory create;
    QPointer<QWidget> window;
  };

  DesignContext& ctx_;
  FrameServices services_;
  QWidget* picture1_ = nullptr;
  QTextEdit* pane_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QLabel* welcome_ = nullptr;
  std::unique_ptr<ReportDocument> report_;
  std::map<QString, WorkWindowEntry> workWindows_;
  std::vector<QPointer<QWidget>> byUse_;  // the work windows, the one activated last last
  std::map<QString, std::function<void()>> toolbarActions_;
  bool askingToClose_ = false;
  bool watchingClicks_ = false;  // the frame's native window is watched for clicks
  bool fitted_ = false;          // fitted to the screen with its known frame
  bool ending_ = false;
};

// Connects the host's requests to the frame: boxes belong to the frame, the wizard and the
// winding window are shown through the frame's show function (a window that implements
// PageSwitching also switches page and focus), enabling the frame and the report join.
void ConnectHostToFrame(QtHost& host, MFrm& frame);

}  // namespace veltrano
