// Mirrors a headless form in Qt widgets.
//
// Each widget carries its control's name as objectName. The user's edits, clicks and key
// presses go to the form (typed characters through the box's key decision first; what a paste
// or an input method puts into a box with a key filter is filtered as typed characters are);
// every change of the form is shown on its widget. Texts the program writes are not filtered.
// Every call into the form runs behind the error boundary (core_call.h).
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/form.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace veltrano {

class FormBinding : public QObject {
 public:
  // The key decision of a box for one typed character: accept, send a Tab, turn to a page.
  struct KeyDecision {
    bool accept = true;
    bool sendTab = false;
    int turnToPage = -1;
    char32_t typed = 0;  // what reaches the box in place of the character; 0: the character
  };
  using KeyRule = std::function<KeyDecision(const std::string& control, char32_t ch)>;
  using FocusRule = std::function<void(const std::string& control)>;
  using PageTurner = std::function<void(int page)>;

  FormBinding(Form& form, QObject* parent = nullptr);
  ~FormBinding() override;

  // Binds a widget (QLineEdit, QRadioButton, QCheckBox, QComboBox, QPushButton, QLabel) to the
  // control of its objectName; throws std::out_of_range when the form has no such control. `captionLabel` (optional) shows the control's caption, tool tip
  // and enabled state beside a box; `unitLabel` its unit.
  void Bind(QWidget* widget, QLabel* captionLabel = nullptr, QLabel* unitLabel = nullptr);

  void SetKeyRule(KeyRule rule) { keyRule_ = std::move(rule); }
  void SetFocusRule(FocusRule rule) { focusRule_ = std::move(rule); }
  void SetPageTurner(PageTurner turner) { pageTurner_ = std::move(turner); }

  // Lets go of a form that is being freed: the destructor then leaves the form alone. Delete
  // the binding right after; it must not forward anything to the form any more.
  void Detach() { detached_ = true; }

  QWidget* Widget(const std::string& control) const;
  // Shows the form's state of one control ("" refreshes every control).
  void Refresh(const std::string& control);

  // While a long run lasts, the controls the user acts on (boxes, options, check boxes, lists,
  // buttons) show greyed, except the run's cancel; labels, frames and the progress bar stay as
  // they are. The form's own enabled states are untouched and shown again when it ends. The
  // control that had the focus gets it back; the focus moving meanwhile runs no focus rule.
  void SetRunGreyed(bool on);
  bool RunGreyed() const { return runGreyed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bound {
    QPointer<QWidget> widget;
    QPointer<QLabel> caption;
    QPointer<QLabel> unit;
  };
  void Show(const std::string& control, const Bound& b);
  bool Refused(const std::string& control);
  // What the user sees the control as: its caption without the access key, or its name.
  std::string ActionName(const std::string& control) const;
  // Runs a call into the form behind the error boundary.
  template <class Call>
  void Guarded(const std::string& control, Call&& call);

  Form& form_;
  std::map<std::string, Bound> bound_;
  KeyRule keyRule_;
  FocusRule focusRule_;
  PageTurner pageTurner_;
  std::function<void(const std::string&)> previousUpdate_;
  bool detached_ = false;
  bool runGreyed_ = false;
  bool quietFocus_ = false;          // a focus change of the greying: no focus rule
  QPointer<QWidget> focusBeforeGrey_;
};

}  // namespace veltrano

namespace veltrano {

// Keeps a window's widgets bound to the form that is current now.
//
// The engine discards a window's form and makes a new one (the winding window's Back, another
// motor type, a reload of a stored design, a tool closing itself). The widgets live as long as
// the window; the binding to the form does not. The window names its widgets once (`Mirror`);
// the follower binds them to the current form whenever the window is shown (`Follow`) and
// after every call into the form that may have replaced it (`AfterFormCall`), and lets go of a
// form freed under the window, which then hides until it is shown again.
class FormFollower : public QObject {
 public:
  struct Hooks {
    // The window's form now, null while there is none.
    std::function<Form*()> current;
    // The form to bind when the window is shown: `current`, or one made on demand.
    std::function<Form*()> ensure;
    // Sets up a new binding: key, focus and page rules, whatever the window adds to a form.
    std::function<void(FormBinding&, Form&)> setUp;
    // Outermost on the bound form's updates, after the widgets have been refreshed.
    std::function<void(const std::string& control)> onUpdate;
    // Undoes what `setUp` added to a form the window lets go of while it lives on.
    std::function<void(Form&)> onRelease;
    // After the window let go of its form (unbound, replaced or freed).
    std::function<void()> onUnbound;
    // When the bound form starts a run while none runs, and when its outermost run returns.
    std::function<void()> onRunState;
    // When the window's controls go grey for a long run (true) and come back (false).
    std::function<void(bool greyed)> onRunGreyed;
  };

  // A run greys the window's controls once it has lasted this long (ms): shorter runs, the
  // most, change nothing on screen. While a box of the run is up (a message, a question) the
  // controls show as they are. Looked at every kGreyCheckMs while a run lasts.
  static constexpr int kGreyAfterMs = 300;
  static constexpr int kGreyCheckMs = 100;

  FormFollower(QWidget& window, Hooks hooks);
  ~FormFollower() override;

  // A widget named after its control, with the labels of its caption and unit.
  void Mirror(QWidget* widget, QLabel* caption = nullptr, QLabel* unit = nullptr);
  // A row of caption, box and unit in `grid` from column `col`, mirrored together; the box is
  // `minWidth` to `maxWidth` pixels wide.
  QLineEdit* AddBox(QGridLayout* grid, int row, int col, const char* control, QWidget* parent,
                    int minWidth, int maxWidth);
  // The mirrored widget of a control, bound or not; null when none.
  QWidget* Widget(const std::string& control) const;

  // Binds the widgets to the current form (made on demand) when they are not bound to it.
  void Follow();
  // Lets go of the bound form, which keeps its own updates.
  void Unbind();
  // After a call into the form: a form that is no longer current is let go of; the window
  // follows the new one while it is shown, and hides when there is none.
  void AfterFormCall();

  // The form the widgets are bound to, null while there is none.
  Form* Bound() const { return bound_; }
  FormBinding* Binding() const { return binding_; }

 private:
  struct Mirrored {
    QWidget* widget;
    QLabel* caption;
    QLabel* unit;
  };
  struct FormWatch;
  void FormFreed();  // the bound form is being destroyed
  // What a run of the bound form shows: the busy pointer once it has passed the event loop,
  // the greyed controls once it has lasted kGreyAfterMs; both end with the run.
  void RunStateChanged();
  void ShowRunGreyed();
  void EndRunLook(bool formAlive = true);

  QWidget& window_;
  Hooks hooks_;
  std::vector<Mirrored> mirrored_;
  Form* bound_ = nullptr;
  FormBinding* binding_ = nullptr;
  std::function<void(const std::string&)> bindingUpdate_;  // the binding's own onUpdate
  std::weak_ptr<FormWatch> watch_;
  QTimer* greyTimer_ = nullptr;
  QElapsedTimer runClock_;  // since the bound form's run began
  unsigned runNumber_ = 0;  // counts the runs of the bound forms, so that a late call knows its own
  bool running_ = false;
  bool holdsBusyPointer_ = false;
};

}  // namespace veltrano
