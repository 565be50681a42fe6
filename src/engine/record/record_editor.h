// The data manager ("数据管理器") without its window: the stored designs, the record shown in its
// boxes, and every rule of browsing, editing and deleting them.
//
// The editor holds a form of the data manager's controls (boxes, option groups with the hidden
// labels that hold their codes, check boxes, the counter labels and the buttons); the window
// mirrors it. Moving to a record fills the controls from its stored values; the edits go into
// the record when the user answers Yes to "记录信息要更改吗？" before a move or the close. An
// option group stores its choice as a code in its hidden label: a click writes the plain digits,
// the record writer's " 2" reads the same. The table itself is reached through `RecordTable`
// (model/record_table.h); every save and every delete is one statement, and a failure says why
// and keeps the edits on screen.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/record/reload.h"
#include "model/context.h"
#include "model/control_tables.h"
#include "model/form.h"
#include "model/key_filter.h"
#include "model/record_table.h"

namespace veltrano {

// The two labels at the top while no table could be opened.
inline constexpr const char* kNoDatabaseLabel1 = "没有找到数据库，请";
inline constexpr const char* kNoDatabaseLabel2 = "把mUser.db 文件放在程序的数据文件夹中!";
inline constexpr const char* kEmptyTableMessage = "数据库中没有数据，请添加数据!";
inline constexpr const char* kChangeQuestion = "记录信息要更改吗？";
inline constexpr const char* kDeleteQuestion = "删除了就无法恢复，真的要删除吗？";
// Said after what is wrong with a damaged file when its records are shown read only.
inline constexpr const char* kReadOnlyNote =
    "\n数据管理器只显示其中还能读出的记录，而且只能查看：不能修改、删除或添加记录。";

// The Esc key: a box takes back its stored value.
inline constexpr char32_t kKeyEscape = 27;

// The data manager's controls beyond its boxes, by what they do: the record counter's two
// labels, the unit of the rated value, the hidden labels that hold the option groups' codes and
// the buttons along the bottom edge (usable only while the table has records).
inline constexpr std::array<NamedControl, 17> kRecordEditorControls{{
    {"RecordCount", "Lblzo"},
    {"RecordPosition", "Lblno"},
    {"RatedValueUnit", "Label15"},
    {"MotorTypeCode", "Lbltype"},
    {"InsulationClassCode", "Lblclass"},
    {"CoolingCode", "Lblcool"},
    {"MarketStandardCode", "Lblbiao"},
    {"StatorSlotShapeCode", "Lblding"},
    {"RotorSlotShapeCode", "Lblzhuan"},
    {"RatedPointBasisCode", "LblEding"},
    {"WindingTypeCode", "LblXing"},
    {"First", "Cmd1(0)"},
    {"Previous", "Cmd1(1)"},
    {"Next", "Cmd1(2)"},
    {"Last", "Cmd1(3)"},
    {"Delete", "Cmd1(5)"},
    {"Recalculate", "Command1"},
}};

// The control of a data-manager button or label ("Recalculate" -> "Command1"), fixed while
// compiling.
consteval const char* RecordControl(std::string_view name) {
  return control_rows::ControlNamed(kRecordEditorControls, name);
}

class RecordEditor {
 public:
  // The pages of the data manager's tabs.
  static constexpr int kPageRated = 0, kPageMain = 1, kPageSlots = 2, kPageWinding = 3,
                       kPageSheet = 4;
  RecordEditor(DesignContext& ctx, RecordTable& table);
  RecordEditor(const RecordEditor&) = delete;
  RecordEditor& operator=(const RecordEditor&) = delete;

  Form& form() { return form_; }
  const Form& form() const { return form_; }

  // Opens the table (made and brought up to every column when it is not) and shows its first
  // record; when it cannot be opened, says why and keeps the two labels' initial texts. A table
  // that opens read only (its file is damaged) is said to be so, and then browsed read only:
  // no key types into a box, the option groups and check boxes take no click, "删除(&D)" stays
  // disabled, an empty table gets no new record, and the change question is never asked (an
  // edit that came some other way is dropped); "重新计算(&N)" still takes a record back.
  void Open();
  bool IsOpen() const { return open_; }
  bool ReadOnly() const { return readOnly_; }

  // The activation steps: an empty table gets the message and a new, empty record; otherwise
  // the table is read again when designs were stored meanwhile (and nothing is being edited)
  // and the current record stays.
  void Activate();

  // "第一(&Y)", "向前(&F)", "向后(&B)", "最后(&E)": the change question, then the move; "向前"
  // stops at the first record and "向后" at the last.
  void First();
  void Previous();
  void Next();
  void Last();
  // "删除(&D)": asks, then deletes the current record and moves to the last one. An edit of the
  // record goes with it, without the change question.
  void Delete();
  // "重新计算(&N)": the shown record, its grade under its current name, into the wizard and the
  // winding window (`beforeReload` runs first: the wizard's window goes with its form). False
  // when there is no record to reload; after true the caller closes the window (the change
  // question then decides whether the renamed grade is stored). The editor may be gone when it
  // returns true: the caller keeps its own guard.
  bool Recalculate();
  std::function<void()> beforeReload;

  // The change question before a move, a new record or the close: Yes writes the edits, No
  // drops them. False when writing failed (the edits stay on screen; the action must not
  // happen).
  bool Validate();

  // What a key typed into `control` does. Esc puts the record's stored value back into the
  // control and goes no further; the numeric boxes filter their keys; Enter in the model and
  // grade boxes moves the focus on; other keys pass.
  KeyDecision Key(const std::string& control, char32_t ch);
  // The control shows the current record's stored value again (Esc).
  void Revert(const std::string& control);

  // --- the current record as shown (edits not yet written included) ---
  // By column: the text of its box, "1"/"0" for a check box, the code of the option an option
  // group shows selected ("" when none).
  StoredDesign ShownRecord() const;
  std::string Field(const std::string& column) const;
  // By control name, for the end-ring tool: a box's text ("TxtDi1"), an option's state.
  std::string BoxText(const std::string& control) const;
  bool OptionSelected(const std::string& option) const;

  // Stored records, and the current one's 0-based position (-1: none, or a new record).
  int RecordCount() const;
  int Position() const;
  // Whether a shown value differs from the record: codes compared as numbers (" 2" and "2" are
  // the same), check boxes as on or off, texts exactly.
  bool HasUnsavedEdits() const;
  // How many of the editor's message boxes are open now.
  int BoxesOpen() const { return boxesOpen_; }

 private:
  enum class Kind { Text, Code, Check };
  enum class Filter { None, Decimal, Integer, EnterMovesOn };
  // One control bound to one column of the table.
  struct Binding {
    std::string control;  // the box, the hidden label of an option group, the check box
    std::string column;
    Kind kind = Kind::Text;
    Filter filter = Filter::None;
    std::string group;  // an option group's name (Kind::Code)
    int section = -1;   // the column's index in the table, -1 when the table lacks it
  };

  void Build();
  void Bind(Binding b) { bindings_.push_back(std::move(b)); }
  const Binding* BindingOfControl(const std::string& control) const;

  // --- the record set ---
  bool Read();              // the table again, whole; false (nothing changed) when it fails
  const std::optional<std::string>& Stored(const Binding& b, int row) const;
  int RowOfKey(std::int64_t key) const;
  void ShowRow(int row);    // makes `row` current (-1: none) and runs the counter step
  void ShowStored(int row); // every bound control from the row's stored values
  void Reposition();        // the record counter and the buttons' states
  void StartNewRecord();
  // The change question and what a move needs: false when the move must not happen (the save
  // failed, or there is no record to move to).
  bool ReadyToMove();
  bool SaveEdits();
  void DropEdits();
  void RefreshIfStoredMeanwhile();

  // --- the shown values ---
  std::string Shown(const Binding& b) const;
  void ShowValue(const Binding& b, const std::optional<std::string>& stored);
  ColumnValue Written(const Binding& b) const;

  // --- option groups ---
  void ShowCode(const Binding& group, const std::string& code);  // the hidden label's text
  void ApplyCode(const Binding& group);                          // selects the option of the code
  void OptionClicked(const Binding& group, int code);
  void EnableSlotBoxes(const std::string& column, int code);

  MsgResult Ask(const std::string& text, MsgIcon icon, MsgButtons buttons);

  DesignContext& ctx_;
  RecordTable& table_;
  Form form_;
  std::vector<Binding> bindings_;
  StoredTable stored_;
  bool open_ = false;
  bool readOnly_ = false;    // the table is open read only
  int current_ = -1;         // the row shown, -1 for none or a new record
  bool newRecord_ = false;   // a new record, not yet stored, is shown
  int boxesOpen_ = 0;
};

}  // namespace veltrano
