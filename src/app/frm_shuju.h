// `FrmShuju`: the data manager ("数据管理器") window, which browses, edits and deletes the stored
// designs and takes one back into the design windows ("重新计算(&N)").
//
// A thin mirror of the headless `RecordEditor` (engine/record/record_editor.h), which holds every
// rule: five pages of boxes, option groups and check boxes bound to its form, the buttons and the
// navigator handing their clicks to it, and the window's own events (activation, close, Esc)
// passed on. The table is reached through `DesignDatabaseTable` (platform), one connection kept
// while the window lives.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/record/record_editor.h"
#include "model/context.h"
#include "platform/design_database_table.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace veltrano {

class FormBinding;
class SheetBox;

class FrmShuju : public QWidget {
 public:
  // Opens the design database at `databasePath` (creating the file and the table when absent);
  // when it cannot be opened, says why and keeps the two labels' initial texts. A damaged file
  // is said to be so and its records shown read only (the editor's rules; its boxes read only).
  // `busyTimeoutMs`: how long a save waits for another program's lock.
  FrmShuju(DesignContext& ctx, QString databasePath, int busyTimeoutMs = DesignDatabase::kDefaultBusyTimeoutMs,
           QWidget* parent = nullptr);
  ~FrmShuju() override;

  // The activation steps (RecordEditor::Activate). Runs on every activation of the window, not
  // on the return from its own message boxes.
  void Activate() { editor_->Activate(); }

  // "第一(&Y)", "向前(&F)", "向后(&B)", "最后(&E)", "删除(&D)".
  void First() { editor_->First(); }
  void Previous() { editor_->Previous(); }
  void Next() { editor_->Next(); }
  void Last() { editor_->Last(); }
  void Delete() { editor_->Delete(); }
  // "重新计算(&N)": the shown record into the wizard and the winding window, then the close.
  void Recalculate();
  // Run by "重新计算(&N)" before the wizard's form is discarded: the wizard window goes with it.
  std::function<void()> discardWizardWindow;

  // --- the current record as shown (edits not yet written included) ---
  StoredDesign ShownRecord() const { return editor_->ShownRecord(); }
  std::string Field(const std::string& column) const { return editor_->Field(column); }
  std::string BoxText(const std::string& control) const { return editor_->BoxText(control); }
  bool OptionSelected(const std::string& option) const { return editor_->OptionSelected(option); }

  int RecordCount() const { return editor_->RecordCount(); }
  int Position() const { return editor_->Position(); }
  bool HasUnsavedEdits() const { return editor_->HasUnsavedEdits(); }
  QTabWidget* Tabs() const { return tabs_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // --- building (layout only: what each control does is the editor's) ---
  void BuildPageRated(QWidget* page);
  void BuildPageMain(QWidget* page);
  void BuildPageSlots(QWidget* page);
  void BuildPageWinding(QWidget* page);
  void BuildPageSheet(QWidget* page);
  QLineEdit* Box(const std::string& control, QWidget* parent);
  // The options of a group and its hidden code label, all mirrored.
  std::vector<QRadioButton*> Options(const char* label, const char* group, QWidget* parent);
  QCheckBox* Check(const char* control, QWidget* parent);
  // Rows of caption, mirrored box and unit in `grid` from `row` on, in column `col`.
  struct RowSpec {
    const char* caption;
    const char* control;
    const char* unit;
  };
  void Rows(QGridLayout* grid, int row, int col, QWidget* parent, std::initializer_list<RowSpec> rows);
  void Mirror(QWidget* widget) { mirrored_.push_back(widget); }

  // The editor's state of the controls that the binding does not show (the multi-line boxes and
  // the buttons); "" refreshes them all.
  void ShowOwn(const std::string& control);
  void ConnectMultiLine(QPlainTextEdit* box);

  std::unique_ptr<DesignDatabaseTable> table_;
  std::unique_ptr<RecordEditor> editor_;
  FormBinding* binding_ = nullptr;

  QTabWidget* tabs_ = nullptr;
  std::vector<QWidget*> mirrored_;
  std::map<std::string, QPushButton*> buttons_;
  std::map<std::string, QPlainTextEdit*> multiLine_;
  bool showingOwn_ = false;  // the window is writing the editor's state into its own widgets

  QMetaObject::Connection activation_;
  bool backFromOwnBox_ = false;
  bool placed_ = false;
  bool closing_ = false;
};

}  // namespace veltrano
