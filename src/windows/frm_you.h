// `FrmYou`: the winding design window over the `WindingInput` form.
//
// The window mirrors its form: every box, option, check box, button, frame, label and the
// progress bar carries its control's name and shows the form's state; typed characters pass
// the box's key filter, clicks and page changes go to the form, whose behaviours the engine
// installed. The two result panels draw the design context's main and auxiliary panels.
//
// The engine discards the form and makes a new one (the Back button, another motor type in the
// wizard, a new intake). The widgets stay; the binding to the form does not: it is made afresh
// whenever the window is shown or after a click or page change, when the form it holds is no
// longer the current one, and dropped as soon as its form is freed.
#pragma once
#include <QWidget>
#include <memory>
#include <vector>

#include "model/context.h"
#include "windows/qt_host.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QShortcut;
class QTabWidget;

namespace veltrano {

class FormFollower;
class ResultPanelView;
class RunInputGate;

class FrmYou : public QWidget, public PageSwitching {
 public:
  explicit FrmYou(DesignContext& ctx, QWidget* parent = nullptr);
  ~FrmYou() override;

  void ShowPageAndFocus(int page, const std::string& control, bool selectText) override;

  QTabWidget* Tabs() const { return tabs_; }
  ResultPanelView* MainPanelView() const { return mainView_; }
  ResultPanelView* AuxPanelView() const { return auxView_; }
  // The form the widgets are bound to, null while there is none.
  const WindingInput* BoundForm() const;

  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildPageAuto();
  struct WindingPage;
  QWidget* BuildWindingPage(const WindingPage& page, ResultPanelView*& view);
  QWidget* BuildPageMain();
  QWidget* BuildPageAux();
  QLineEdit* AddBox(QGridLayout* grid, int row, int col, const char* control, QWidget* parent);
  template <class W>
  W* Named(const std::string& control, QWidget* parent);

  void ShowRunState();  // the progress bar and the busy pointer
  void ShowProgress(int value, bool running);
  void SetBusy(bool on);
  void PressEsc();
  bool LiveDuringRun(QObject* target, QEvent* event);

  DesignContext& ctx_;
  QTabWidget* tabs_ = nullptr;
  QProgressBar* progress_ = nullptr;
  ResultPanelView* mainView_ = nullptr;
  ResultPanelView* auxView_ = nullptr;
  FormFollower* follower_ = nullptr;  // the widgets bound to ctx.winding
  QShortcut* esc_ = nullptr;
  RunInputGate* gate_ = nullptr;  // armed while the form runs a calculation
  bool busy_ = false;
  bool progressPaintQueued_ = false;  // the bar's updates are turned on at the next pass
  bool placed_ = false;
};

}  // namespace veltrano
