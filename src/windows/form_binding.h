// Mirrors a headless form in Qt widgets.
//
// Each widget carries its control's name as objectName. The user's edits, clicks and key
// presses go to the form (typed characters through the box's key decision first); every change
// of the form is shown on its widget. Texts the program writes are not filtered.
#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "model/form.h"

class QWidget;
class QLabel;

namespace veltrano {

class FormBinding : public QObject {
 public:
  // The key decision of a box for one typed character: accept, send a Tab, turn to a page.
  struct KeyDecision {
    bool accept = true;
    bool sendTab = false;
    int turnToPage = -1;
  };
  using KeyRule = std::function<KeyDecision(const std::string& control, char32_t ch)>;
  using FocusRule = std::function<void(const std::string& control)>;
  using PageTurner = std::function<void(int page)>;

  FormBinding(Form& form, QObject* parent = nullptr);
  ~FormBinding() override;

  // Binds a widget (QLineEdit, QRadioButton, QCheckBox, QComboBox, QPushButton, QLabel) to the
  // control of its objectName. `captionLabel` (optional) shows the control's caption, tool tip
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

  Form& form_;
  std::map<std::string, Bound> bound_;
  KeyRule keyRule_;
  FocusRule focusRule_;
  PageTurner pageTurner_;
  std::function<void(const std::string&)> previousUpdate_;
  bool detached_ = false;
};

}  // namespace veltrano
