// `FrmShuju`: the data manager ("数据管理器"), which browses, edits and deletes the stored designs
// and takes one back into the design windows ("重新计算(&N)").
//
// Five pages of boxes, option groups and check boxes over a bound view of the table 用户数据
// (`QSqlTableModel` with `QDataWidgetMapper`, manual submit): moving to a record fills the
// controls, and the edits go into the record when the user answers Yes to "记录信息要更改吗？"
// before a move or the close. An option group stores its choice as a code in a hidden label bound
// to its column: a click writes the plain digits, the record writer's " 2" reads the same.
//
// Every save and every delete is one transaction; a failure says why and keeps the edits on
// screen. The window reads the whole table when it opens and again on activation when designs
// were stored meanwhile (and nothing is being edited).
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/record/reload.h"
#include "model/context.h"
#include "platform/design_database.h"

class QButtonGroup;
class QDataWidgetMapper;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSqlTableModel;
class QTabWidget;

namespace veltrano {

class CodeLabel;
class RecordCheckBox;

// The two labels at the top while no table could be opened.
inline constexpr const char* kNoDatabaseLabel1 = "没有找到数据库，请";
inline constexpr const char* kNoDatabaseLabel2 = "把mUser.db 文件放在程序的数据文件夹中!";
inline constexpr const char* kEmptyTableMessage = "数据库中没有数据，请添加数据!";
inline constexpr const char* kChangeQuestion = "记录信息要更改吗？";
inline constexpr const char* kDeleteQuestion = "删除了就无法恢复，真的要删除吗？";

class FrmShuju : public QWidget {
 public:
  // Opens the design database at `databasePath` (creating the file and the table when absent);
  // when it cannot be opened, says why and keeps the two labels' initial texts.
  // `busyTimeoutMs`: how long a save waits for another program's lock.
  FrmShuju(DesignContext& ctx, QString databasePath, int busyTimeoutMs = DesignDatabase::kDefaultBusyTimeoutMs,
           QWidget* parent = nullptr);
  ~FrmShuju() override;

  // The activation steps: an empty table gets the message and a new, empty record; otherwise the
  // current record stays. Runs on every activation of the window, not on the return from its own
  // message boxes.
  void Activate();

  // "第一(&Y)", "向前(&F)", "向后(&B)", "最后(&E)": the change question, then the move.
  void First();
  void Previous();
  void Next();
  void Last();
  // "删除(&D)": asks, then deletes the current record and moves to the last one.
  void Delete();
  // "重新计算(&N)": the shown record into the wizard and the winding window, then the close.
  void Recalculate();
  // Run by "重新计算(&N)" before the wizard's form is discarded: the wizard window goes with it.
  std::function<void()> discardWizardWindow;

  // --- the current record as shown (edits not yet written included) ---
  // By column: the text of its box, "1"/"0" for a check box, the code of the option an option
  // group shows selected ("" when none).
  StoredDesign ShownRecord() const;
  std::string Field(const std::string& column) const;
  // By control name, for the end-ring tool: a box's text ("TxtDi1"), an option's state
  // ("OptZhuanlx").
  std::string BoxText(const std::string& control) const;
  bool OptionSelected(const std::string& option) const;

  // Stored records, and the current one's 0-based position (-1: none, or a new record).
  int RecordCount() const;
  int Position() const;
  bool HasUnsavedEdits() const;
  QTabWidget* Tabs() const { return tabs_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { Text, Code, Check };
  struct Binding {
    QWidget* widget;
    Kind kind;
    std::string column;
    int section = -1;
  };
  struct OptionGroup {
    std::string column;
    CodeLabel* label = nullptr;
    QButtonGroup* buttons = nullptr;
    std::vector<QRadioButton*> options;  // option i has code i + 1
  };
  enum class Filter { None, Decimal, Integer, EnterMovesOn };

  // --- building ---
  void BuildPageRated(QWidget* page);
  void BuildPageMain(QWidget* page);
  void BuildPageSlots(QWidget* page);
  void BuildPageWinding(QWidget* page);
  void BuildPageSheet(QWidget* page);
  QLineEdit* Box(const std::string& control, const std::string& column, Filter filter,
                 QWidget* parent);
  OptionGroup& Options(const char* label, const char* column, std::span<const EnumOption> options,
                       QWidget* parent);
  RecordCheckBox* Check(const char* control, const char* column, const char* caption, bool yesNo,
                        QWidget* parent);
  void Bind(QWidget* widget, Kind kind, const std::string& column);
  // Rows of caption, bound box and unit in `grid` from `row` on, in column `col`; returns the
  // next free row.
  struct RowSpec {
    const char* caption;
    const char* control;
    const char* column;
    const char* unit;
    Filter filter;
  };
  int Rows(QGridLayout* grid, int row, int col, QWidget* parent, std::initializer_list<RowSpec> rows);

  // --- the record set ---
  bool OpenTable();
  void FetchAll();
  int RowOfKey(qlonglong key) const;
  qlonglong KeyOfRow(int row) const;
  void ShowRow(int row);       // makes `row` current (-1: none) and runs the counter step
  void Reposition();           // the record counter and the buttons' states
  void StartNewRecord();
  // The change question before a move, a new record or the close: Yes writes the edits, No drops
  // them. False when writing failed (the edits stay on screen and the action does not happen).
  bool Validate();
  bool SaveEdits();
  void DropEdits();
  void RefreshIfStoredMeanwhile();
  void Move(int direction);  // 0 first, 1 previous, 2 next, 3 last

  // --- option groups ---
  void ClickOption(OptionGroup& group, int code);  // a click: selects, writes the code, hooks
  void ApplyCode(OptionGroup& group);              // the hidden label's text changed
  void EnableSlotBoxes(const std::string& column, int code);

  // --- the shown values ---
  QString ShownValue(const Binding& b) const;
  void SetShownValue(const Binding& b, const QString& value);
  MsgResult Ask(const char* text, MsgIcon icon, MsgButtons buttons);

  DesignContext& ctx_;
  QString path_;
  int busyTimeoutMs_;
  std::unique_ptr<DesignDatabaseConnection> connection_;
  QSqlTableModel* model_ = nullptr;
  QDataWidgetMapper* mapper_ = nullptr;
  int keySection_ = -1;
  int newRow_ = -1;  // the row of a new record not yet stored

  QTabWidget* tabs_ = nullptr;
  QLabel* lblzo_ = nullptr;
  QLabel* lblno_ = nullptr;
  QLabel* ratedUnit_ = nullptr;  // the unit of the rated value, by the rated-point basis
  std::map<std::string, QPushButton*> buttons_;
  std::vector<Binding> bindings_;
  std::vector<std::unique_ptr<OptionGroup>> groups_;
  std::map<std::string, QWidget*> controls_;
  std::map<QWidget*, Filter> filters_;
  std::vector<QLineEdit*> mainTurns_, auxTurns_;

  int ownBoxes_ = 0;          // message boxes of this window now open
  bool backFromOwnBox_ = false;
  bool placed_ = false;
  bool closing_ = false;
};

}  // namespace veltrano
