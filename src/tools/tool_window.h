// What the six tool windows share: mirroring the tool's form, which the window binds when it is
// shown and lets go of when the form is discarded (its close box, or the tool closing itself),
// the boxes with their key filters, the focus the tool's checks ask for, and where the window
// first appears.
//
// The widgets live as long as the window; the form does not. Closing the window discards the
// form, so the next showing binds a new form with its defaults, as a freshly loaded window.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/key_filter.h"
#include "tools/core/tool_forms.h"
#include "windows/qt_host.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace veltrano {

class FormBinding;
class FormFollower;

class ToolWindow : public QWidget, public PageSwitching {
 public:
  // Where the window appears when its form is new.
  enum class Placement { Centre, TopRight, Twips };

  ToolWindow(ToolForms& tools, WindowId id, QWidget* parent = nullptr);
  ~ToolWindow() override;

  void ShowPageAndFocus(int page, const std::string& control, bool selectText) override;
  void setVisible(bool visible) override;

  // The form the widgets show, null while there is none.
  const Form* BoundForm() const;
  QWidget* Widget(const std::string& control) const;

 protected:
  // --- building (in the constructor of a window) ---
  // Mirrors a widget named after its control, with the labels of its caption and unit.
  void Mirror(QWidget* widget, QLabel* caption = nullptr, QLabel* unit = nullptr);
  // A caption, a box and its unit in a row of `grid`, from column `col`.
  QLineEdit* AddBox(QGridLayout* grid, int row, int col, const char* control, QWidget* parent);
  QRadioButton* AddOption(const char* control, QWidget* parent);
  QPushButton* AddButton(const char* control, QWidget* parent);
  QLabel* AddLabel(const char* control, QWidget* parent);
  // An editable list whose edit line is the control (its keys pass the box's filter).
  QComboBox* AddEditableList(const char* control, QLabel* caption, QWidget* parent);
  // A read-only text of several lines with a vertical scroll bar.
  QPlainTextEdit* AddTextArea(const char* control, QWidget* parent);
  // The tab control whose pages are the form's pages.
  void SetTabs(QTabWidget* tabs);
  void SetPlacement(Placement placement, int xTwips = 0, int yTwips = 0);

  // The key decision of a box; the default is the box's own filter.
  virtual KeyDecision Key(const Form& form, const std::string& control, char32_t ch) const;

  void closeEvent(QCloseEvent* event) override;

  ToolForms& tools_;

 private:
  void SetUpBinding(FormBinding& binding, Form& form);
  void ShowTextAreas(const std::string& control);
  void Place();

  WindowId id_;
  FormFollower* follower_ = nullptr;  // the widgets bound to the tool's current form
  std::vector<QPlainTextEdit*> textAreas_;
  std::vector<QComboBox*> lists_;
  QTabWidget* tabs_ = nullptr;
  Placement placement_ = Placement::Centre;
  int xTwips_ = 0, yTwips_ = 0;
  bool placed_ = false;
};

}  // namespace veltrano
