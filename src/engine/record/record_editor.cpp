#include "engine/record/record_editor.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/record/coded_groups.h"
#include "model/numbers.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

constexpr const char* kCountLabel = RecordControl("RecordCount");
constexpr const char* kPositionLabel = RecordControl("RecordPosition");
constexpr const char* kRatedUnitLabel = RecordControl("RatedValueUnit");
constexpr const char* kGradeBox = "Txtcl";
constexpr const char* kCoilCounts[] = {"Txtmaster", "Txtvice"};
constexpr const char* kTurnsBoxes[] = {"TxtNm", "TxtNa"};
constexpr int kTurnsPerWinding = 10;

constexpr std::array<const char*, 6> kButtons{
    RecordControl("First"), RecordControl("Previous"), RecordControl("Next"),
    RecordControl("Last"),  RecordControl("Delete"),   RecordControl("Recalculate")};
constexpr std::array<const char*, 6> kButtonCaptions{"第一(&Y)", "向前(&F)", "向后(&B)",
                                                     "最后(&E)", "删除(&D)", "重新计算(&N)"};

// The options of the slot-shape groups and the boxes each makes usable.
struct SlotShapeBoxes {
  std::string_view column;
  int code;
  std::span<const char* const> usable;
};
constexpr const char* kStatorPear[] = {"TxtR13"};
constexpr const char* kStatorFlat[] = {"TxtW13"};
constexpr const char* kRotorPear[] = {"TxtW20lx", "Txtr21lx", "Txtr23lx", "Txtd20lx", "Txtd24lx"};
constexpr const char* kRotorFlat[] = {"TxtW20pd", "TxtW21pd", "TxtW23pd", "Txtd20pd", "Txtd21pd", "Txtd24pd"};
constexpr const char* kRotorRound[] = {"TxtW20yx", "Txtd20yx", "Txtr21yx"};
constexpr SlotShapeBoxes kSlotShapes[] = {
    {"定子槽", 1, kStatorPear}, {"定子槽", 2, kStatorFlat},
    {"转子槽", 1, kRotorPear},  {"转子槽", 2, kRotorFlat}, {"转子槽", 3, kRotorRound},
};

// The blanks a text may have around it: ASCII white space and the Unicode spaces (the
// full-width blank of Chinese input among them), each as its UTF-8 bytes.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u0085", "\u00A0", "\u1680",
                                        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
                                        "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                        "\u2029", "\u202F", "\u205F", "\u3000"};

// A text without the blanks around it.
std::string_view TrimSpaces(std::string_view s) {
  for (bool trimmed = true; trimmed && !s.empty();) {
    trimmed = false;
    for (std::string_view sp : kSpaces) {
      if (s.starts_with(sp)) {
        s.remove_prefix(sp.size());
        trimmed = true;
      }
      if (s.ends_with(sp)) {
        s.remove_suffix(sp.size());
        trimmed = true;
      }
    }
  }
  return s;
}

// Whether a stored value reads as "on": a number, or a text whose leading number is not 0
// (" 1" is on, " 0" is off); an empty cell is off.
bool RecordOn(const std::optional<std::string>& v) { return v && ReadBoxNumber(*v) != 0; }

// A character that types something (not a control character).
bool Printable(char32_t ch) { return ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0); }

bool SameColumnName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

bool IsYesNoColumn(std::string_view column) {
  const int i = RecordColumnIndex(column);
  return i >= 0 && kRecordColumns[static_cast<std::size_t>(i)].kind == RecordColumnKind::YesNo;
}

const std::optional<std::string> kNoValue;

}  // namespace

RecordEditor::RecordEditor(DesignContext& ctx, RecordTable& table) : ctx_(ctx), table_(table) { Build(); }

// --- building ---------------------------------------------------------------------------------

void RecordEditor::Build() {
  auto label = [this](const char* name, const char* caption, bool shown) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.caption = caption;
    c.shown = shown;
    form_.Add(std::move(c));
  };
  auto box = [this](const char* control, const char* column, int page, Filter filter,
                    const std::string& toolTip = {}) {
    Control c;
    c.name = control;
    c.page = page;
    c.toolTip = toolTip;
    c.filter = filter == Filter::Decimal ? KeyFilter::Decimal
               : filter == Filter::Integer ? KeyFilter::Integer
                                           : KeyFilter::None;
    form_.Add(std::move(c));
    Bind({control, column, Kind::Text, filter, {}, -1});
  };
  auto check = [this](const char* control, const char* column, int page, const char* caption,
                      const char* toolTip = "") {
    Control c;
    c.name = control;
    c.kind = ControlKind::CheckBox;
    c.page = page;
    c.caption = caption;
    c.toolTip = toolTip;
    form_.Add(std::move(c));
    Bind({control, column, Kind::Check, Filter::None, {}, -1});
  };
  // An option group: its options, and the hidden label bound to the column that holds its code.
  // `preselected`: an option selected when the window is made, its code not written.
  auto options = [this, &label](const char* hiddenLabel, const char* column, const char* group, int page,
                                const char* preselected = nullptr) {
    const std::span<const EnumOption> opts = CodedGroupOptions(group);
    form_.AddOptionGroup(group, opts, page);
    if (preselected) form_.Select(preselected);  // no behaviour yet to run
    label(hiddenLabel, "", false);
    const std::size_t index = bindings_.size();
    Bind({hiddenLabel, column, Kind::Code, Filter::None, group, -1});
    for (const EnumOption& o : opts)
      form_.OnChange(std::string(o.option), [this, index, code = o.code] { OptionClicked(bindings_[index], code); });
  };

  label(kCountLabel, kNoDatabaseLabel1, true);
  label(kPositionLabel, kNoDatabaseLabel2, true);

  // Page "&1额定数据"
  options(RecordControl("MotorTypeCode"), "电机型式", kGroupMotorType, kPageRated);
  options(RecordControl("InsulationClassCode"), "绝缘级别", kGroupInsulationClass, kPageRated);
  options(RecordControl("CoolingCode"), "冷却方式", kGroupCooling, kPageRated);
  options(RecordControl("MarketStandardCode"), "设计标准", kGroupMarketStandard, kPageRated);
  box("TxtType", "电机型号", kPageRated, Filter::EnterMovesOn);
  box("TxtU", "电压", kPageRated, Filter::Decimal);
  box("Txtf", "频率", kPageRated, Filter::Decimal);
  box("Txtp", "极数", kPageRated, Filter::Integer);
  box("TxtP2", "输出功率", kPageRated, Filter::Decimal);
  box("TxtEff", "规定效率", kPageRated, Filter::Decimal);
  box("TxtCosn", "功率因数", kPageRated, Filter::Decimal, PowerFactorTip());
  box("TxtNo", "编号", kPageRated, Filter::Decimal);
  // The voltage-drop fallback is bound but not shown.
  box("TxtKe", "压降系数", kPageRated, Filter::Decimal, EmfRatioTip());
  form_.SetShown("TxtKe", false);
  box("Text1", "注释", kPageRated, Filter::None);

  // Page "&2重要元素"
  box("TxtD1", "定子直径", kPageMain, Filter::Decimal);
  box("TxtD1x", "X向尺寸", kPageMain, Filter::Decimal);
  box("TxtD1y", "Y向尺寸", kPageMain, Filter::Decimal);
  box("TxtDi1", "定子内径", kPageMain, Filter::Decimal);
  check("ChkCao", "小槽", kPageMain, "削扁方向为小槽", "如果削扁方向为小槽，请打钩");
  box("Txtg", "气隙宽度", kPageMain, Filter::Decimal);
  box("TxtDi2", "转子内径", kPageMain, Filter::Decimal);
  box("TxtS1", "定子槽数", kPageMain, Filter::Integer);
  box("TxtS2", "转子槽数", kPageMain, Filter::Integer);
  box("TxtL1", "定子叠厚", kPageMain, Filter::Decimal);
  box("TxtL2", "转子叠厚", kPageMain, Filter::Decimal);
  box(kGradeBox, "冲片材料", kPageMain, Filter::EnterMovesOn);
  // the tips and hints that name a range say what the checks apply (model/value_ranges.h)
  box("TxtPianYa", "kfe", kPageMain, Filter::Decimal, StackingFactorTip());
  form_.SetUnit("TxtPianYa", RangeHint(kStackingFactor));
  box("TxtCxishu", "电容损耗角正切", kPageMain, Filter::Decimal,
      ZeroDefaultTip(kLossTangent, kDefaultLossTangent));
  form_.SetUnit("TxtCxishu", RangeHint(kLossTangent));
  box("TxtTong", "绕组电阻率", kPageMain, Filter::Decimal,
      ZeroDefaultTip(kWindingResistivity, kDefaultWindingResistivity));
  check("Check1", "高温处理", kPageMain, "冲片冲裁后经过高温退火处理");
  box("TxtDri", "端环内径", kPageMain, Filter::Decimal);
  box("TxtDre", "端环外径", kPageMain, Filter::Decimal);
  box("Txtlr", "端环厚度", kPageMain, Filter::Decimal);
  box("Txthr", "端环宽度", kPageMain, Filter::Decimal);
  box("TxtSK", "斜槽宽度", kPageMain, Filter::Decimal);
  box("TxtAl", "转子铝电阻率", kPageMain, Filter::Decimal,
      ZeroDefaultTip(kAluminiumResistivity, kDefaultAluminiumResistivity));
  // Every change of D1, typed or from a shown record, is copied into D1x and D1y.
  form_.OnChange("TxtD1", [this] {
    const std::string d1 = form_.Text("TxtD1");
    form_.SetText("TxtD1x", d1);
    form_.SetText("TxtD1y", d1);
  });

  // Page "&3槽形尺寸"
  options(RecordControl("StatorSlotShapeCode"), "定子槽", kGroupStatorSlotShape, kPageSlots);
  for (const auto& [control, column] : {std::pair{"TxtW10", "w10"}, {"TxtW11", "w11"}, {"TxtR13", "r13"},
                                        {"TxtW13", "w13"}, {"Txtd10", "d10"}, {"Txtd11", "d11"}, {"Txtd14", "d14"}})
    box(control, column, kPageSlots, Filter::Decimal);
  options(RecordControl("RotorSlotShapeCode"), "转子槽", kGroupRotorSlotShape, kPageSlots);
  for (const auto& [control, column] :
       {std::pair{"TxtW20lx", "w20lx"}, {"Txtr21lx", "r21lx"}, {"Txtr23lx", "r23lx"}, {"Txtd20lx", "d20lx"},
        {"Txtd24lx", "d24lx"}, {"TxtW20pd", "w20pd"}, {"TxtW21pd", "w21pd"}, {"TxtW23pd", "w23pd"},
        {"Txtd20pd", "d20pd"}, {"Txtd21pd", "d21pd"}, {"Txtd24pd", "d24pd"}, {"TxtW20yx", "w20yx"},
        {"Txtd20yx", "d20yx"}, {"Txtr21yx", "r21yx"}})
    box(control, column, kPageSlots, Filter::Decimal);

  // Page "&4绕组设计"
  options(RecordControl("RatedPointBasisCode"), "额定点", kGroupRatedPointBasis, kPageWinding,
          OptionOf(RatedPointBasis::OutputPower));
  box("Txt2n", "额定值", kPageWinding, Filter::None);
  label(kRatedUnitLabel, "W", true);
  for (const auto& [control, column] : {std::pair{"TxtC2", "起动电容"}, {"TxtC1", "运转电容"}, {"TxtPfw", "风耗"},
                                        {"TxtJAP", "冲片价格"}, {"TxtJAQ", "漆包线价格"}, {"TxtJAZ", "转子铝价格"}})
    box(control, column, kPageWinding, std::string_view(control) == "TxtPfw" ? Filter::Decimal : Filter::None);
  options(RecordControl("WindingTypeCode"), "绕组型式", kGroupWindingType, kPageWinding);
  box(kCoilCounts[0], "主线个数", kPageWinding, Filter::None);
  box(kCoilCounts[1], "付线个数", kPageWinding, Filter::None);
  for (const auto& [control, column] :
       {std::pair{"TxtEffn", "效率大于"}, {"Text2", "功因大于"}, {"TxtAJmax", "热负荷小于"}, {"TxtNn", "转速大于"},
        {"TxtIst", "起动电流小于"}, {"TxtTst", "起动转矩倍数"}, {"TxtTmax", "最大转矩倍数"},
        {"TxtCaoman", "槽满率小于"}, {"TxtJm", "电流密度小于"}, {"TxtUc0", "电容端电压小于"}})
    box(control, column, kPageWinding, Filter::None);

  // Page "&5设计计算单": wire and turns of each winding, then the sheet.
  const char* wires[] = {"Txtdm", "TxtDa"};
  const char* wireColumns[] = {"Dm", "Da"};
  const char* turnsColumns[] = {"Nm", "Na"};
  for (int w = 0; w < 2; ++w) {
    box(wires[w], wireColumns[w], kPageSheet, Filter::None);
    for (int i = 1; i <= kTurnsPerWinding; ++i) {
      const std::string control = std::string(kTurnsBoxes[w]) + "(" + std::to_string(i) + ")";
      const std::string column = std::string(turnsColumns[w]) + std::to_string(i);
      Control c;
      c.name = control;
      c.page = kPageSheet;
      c.shown = false;
      form_.Add(std::move(c));
      Bind({control, column, Kind::Text, Filter::None, {}, -1});
    }
    // A coil count shows as many turns boxes (its leading number; none for no number); hidden
    // boxes keep their values.
    form_.OnChange(kCoilCounts[w], [this, w] {
      const Double n = form_.Number(kCoilCounts[w]);
      for (int i = 1; i <= kTurnsPerWinding; ++i)
        form_.SetShown(std::string(kTurnsBoxes[w]) + "(" + std::to_string(i) + ")", n >= i);
    });
  }
  box("TxtQDan", "设计计算单", kPageSheet, Filter::None);

  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    Control c;
    c.name = kButtons[i];
    c.kind = ControlKind::Button;
    c.caption = kButtonCaptions[i];
    form_.Add(std::move(c));
  }
}

const RecordEditor::Binding* RecordEditor::BindingOfControl(const std::string& control) const {
  for (const Binding& b : bindings_)
    if (b.control == control) return &b;
  return nullptr;
}

// --- the record set -----------------------------------------------------------------------------

void RecordEditor::Open() {
  StoredTable table;
  const RecordStoreResult r = table_.Open(table);
  if (!r.ok) {
    Ask(r.message + "\n数据管理器无法打开设计数据库。", MsgIcon::Exclamation, MsgButtons::Ok);
    Reposition();
    return;
  }
  stored_ = std::move(table);
  open_ = true;
  readOnly_ = table_.ReadOnly();
  for (Binding& b : bindings_) {
    b.section = -1;
    for (std::size_t i = 0; i < stored_.columns.size() && b.section < 0; ++i)
      if (SameColumnName(stored_.columns[i], b.column)) b.section = static_cast<int>(i);
    // Read only: options and check boxes show the record and take no click.
    if (!readOnly_) continue;
    if (b.kind == Kind::Check) form_.SetEnabled(b.control, false);
    if (b.kind == Kind::Code)
      for (const EnumOption& o : CodedGroupOptions(b.group)) form_.SetEnabled(std::string(o.option), false);
  }
  if (readOnly_) Ask(r.message + kReadOnlyNote, MsgIcon::Exclamation, MsgButtons::Ok);
  ShowRow(stored_.rows.empty() ? -1 : 0);
}

bool RecordEditor::Read() {
  StoredTable table;
  if (!table_.Read(table).ok || table.columns != stored_.columns) return false;
  stored_ = std::move(table);
  return true;
}

const std::optional<std::string>& RecordEditor::Stored(const Binding& b, int row) const {
  if (row < 0 || b.section < 0) return kNoValue;
  return stored_.rows[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(b.section)];
}

int RecordEditor::RowOfKey(std::int64_t key) const {
  for (std::size_t row = 0; row < stored_.rows.size(); ++row)
    if (stored_.rows[row].key == key) return static_cast<int>(row);
  return -1;
}

int RecordEditor::RecordCount() const { return open_ ? static_cast<int>(stored_.rows.size()) : 0; }

int RecordEditor::Position() const { return open_ && !newRecord_ ? current_ : -1; }

void RecordEditor::ShowRow(int row) {
  current_ = row;
  if (row >= 0) {
    ShowStored(row);
  } else {
    // No current record: every control is emptied, also one the table has no column for.
    for (const Binding& b : bindings_) ShowValue(b, kNoValue);
  }
  Reposition();
}

void RecordEditor::ShowStored(int row) {
  for (const Binding& b : bindings_)
    if (b.section >= 0) ShowValue(b, Stored(b, row));
}

void RecordEditor::Reposition() {
  const int count = RecordCount();
  if (open_) {
    form_.SetCaption(kCountLabel, "记录总数为：" + std::to_string(count));
    form_.SetCaption(kPositionLabel, "现在为第" + std::to_string(Position() + 1) + "笔记录");
  }
  for (const char* button : kButtons)
    form_.SetEnabled(button, count > 0 && !(readOnly_ && std::string_view(button) == RecordControl("Delete")));
}

void RecordEditor::StartNewRecord() {
  newRecord_ = true;
  current_ = -1;
  ShowStored(-1);
  Reposition();
}

MsgResult RecordEditor::Ask(const std::string& text, MsgIcon icon, MsgButtons buttons) {
  ++boxesOpen_;
  const MsgResult r = ctx_.host.Message(text, kProgramTitle, icon, buttons);
  --boxesOpen_;
  return r;
}

bool RecordEditor::HasUnsavedEdits() const {
  if (!open_ || (!newRecord_ && current_ < 0)) return false;
  for (const Binding& b : bindings_) {
    if (b.section < 0) continue;
    const std::optional<std::string>& stored = Stored(b, current_);
    const std::string shown = Shown(b);
    switch (b.kind) {
      case Kind::Text:
        if (shown != stored.value_or(std::string())) return true;
        break;
      case Kind::Check:
        if ((shown == "1") != RecordOn(stored)) return true;
        break;
      case Kind::Code: {
        // " 2" as the record writer stores it and "2" from a click are the same code.
        const std::string_view a = TrimSpaces(shown);
        const std::string_view s = stored ? TrimSpaces(*stored) : std::string_view();
        if (a.empty() != s.empty()) return true;
        if (!a.empty() && ReadBoxNumber(a) != ReadBoxNumber(s)) return true;
        break;
      }
    }
  }
  return false;
}

bool RecordEditor::Validate() {
  if (!HasUnsavedEdits()) return true;
  // Nothing is written into a table open read only: an edit is dropped without a question.
  if (readOnly_) {
    DropEdits();
    return true;
  }
  if (Ask(kChangeQuestion, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) return SaveEdits();
  DropEdits();
  return true;
}

bool RecordEditor::SaveEdits() {
  const bool wasNew = newRecord_;
  const std::int64_t key = wasNew ? -1 : stored_.rows[static_cast<std::size_t>(current_)].key;
  // A new record writes every column; a stored one the columns whose text changed.
  std::vector<ColumnValue> values;
  for (const Binding& b : bindings_) {
    if (b.section < 0) continue;
    if (wasNew || Shown(b) != Stored(b, current_).value_or(std::string())) values.push_back(Written(b));
  }
  const RecordStoreResult r = wasNew ? table_.Insert(values) : table_.Update(key, values);
  if (!r.ok) {
    // The record stays as it was shown, edits and all, so that they are still edits.
    Ask(r.message + "\n记录没有保存，修改还在窗口中。", MsgIcon::Exclamation, MsgButtons::Ok);
    return false;
  }
  newRecord_ = false;
  Read();
  ShowRow(wasNew ? RecordCount() - 1 : RowOfKey(key));
  return true;
}

void RecordEditor::DropEdits() {
  if (newRecord_) {
    newRecord_ = false;
    ShowRow(-1);
  } else {
    ShowStored(current_);
    Reposition();
  }
}

void RecordEditor::RefreshIfStoredMeanwhile() {
  // (nothing is stored into a table open read only)
  if (!open_ || readOnly_ || HasUnsavedEdits()) return;
  const std::optional<int> count = table_.Count();
  if (!count || *count == RecordCount()) return;
  const int row = Position();
  const std::int64_t key = row >= 0 ? stored_.rows[static_cast<std::size_t>(row)].key : -1;
  if (!Read()) return;
  newRecord_ = false;  // an untouched new record gives way to the stored ones
  const int again = RowOfKey(key);
  ShowRow(again >= 0 ? again : (RecordCount() > 0 ? 0 : -1));
}

void RecordEditor::Activate() {
  if (!open_) {
    Ask(kEmptyTableMessage, MsgIcon::None, MsgButtons::Ok);
    Reposition();
    return;
  }
  RefreshIfStoredMeanwhile();
  if (RecordCount() == 0) {
    Ask(kEmptyTableMessage, MsgIcon::None, MsgButtons::Ok);
    if (!newRecord_ && !readOnly_) StartNewRecord();
    return;
  }
  Reposition();  // the current record stays
}

// --- moves and the other buttons -----------------------------------------------------------------

bool RecordEditor::ReadyToMove() {
  if (!open_ || !Validate()) return false;
  if (RecordCount() > 0) return true;
  if (!newRecord_) ShowRow(-1);
  return false;
}

void RecordEditor::First() {
  if (ReadyToMove()) ShowRow(0);
}

void RecordEditor::Previous() {
  // passing the beginning: the first
  if (ReadyToMove()) ShowRow(std::max(std::max(Position(), 0) - 1, 0));
}

void RecordEditor::Next() {
  // passing the end: the last
  if (ReadyToMove()) ShowRow(std::min(std::max(Position(), 0) + 1, RecordCount() - 1));
}

void RecordEditor::Last() {
  if (ReadyToMove()) ShowRow(RecordCount() - 1);
}

void RecordEditor::Delete() {
  if (!open_ || readOnly_ || RecordCount() == 0 || Position() < 0) return;
  if (Ask(kDeleteQuestion, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) return;
  const RecordStoreResult r = table_.Remove(stored_.rows[static_cast<std::size_t>(current_)].key);
  if (!r.ok) {
    Ask(r.message + "\n记录没有删除。", MsgIcon::Exclamation, MsgButtons::Ok);
    ShowStored(current_);  // the record as stored, without the edits
    return;
  }
  if (!Read()) stored_.rows.erase(stored_.rows.begin() + current_);
  ShowRow(RecordCount() - 1);
}

bool RecordEditor::Recalculate() {
  if (RecordCount() == 0) return false;
  // The record takes the grade's current name when the designer confirms the change question.
  const std::string grade = form_.Text(kGradeBox);
  const std::string updated = UpdatedGradeName(grade);
  if (updated != grade) form_.SetText(kGradeBox, updated);
  const StoredDesign shown = ShownRecord();
  DesignContext& ctx = ctx_;  // the window, and this editor with it, may go during the reload
  if (beforeReload) beforeReload();
  ReloadStoredDesign(ctx, shown);
  return true;
}

// --- keys ---------------------------------------------------------------------------------------

KeyDecision RecordEditor::Key(const std::string& control, char32_t ch) {
  if (ch == kKeyEscape) {
    Revert(control);
    return {false, false};
  }
  // Nothing is typed into a record shown read only (Enter still moves on where it does).
  if (readOnly_ && ch != kKeyEnter) return {false, false};
  // A key that types nothing (but Enter and Backspace) is none of a filter's business.
  if (ch != kKeyEnter && ch != kKeyBackspace && !Printable(ch)) return {true, false};
  const Binding* b = BindingOfControl(control);
  switch (b ? b->filter : Filter::None) {
    case Filter::Decimal: return FilterDecimalKey(form_.Text(control), ch);
    case Filter::Integer: return FilterIntegerKey(form_.Text(control), ch);
    case Filter::EnterMovesOn: return {true, ch == kKeyEnter};
    case Filter::None: break;
  }
  return {true, false};
}

void RecordEditor::Revert(const std::string& control) {
  const Binding* b = BindingOfControl(control);
  if (!b || !open_) return;
  ShowValue(*b, Stored(*b, newRecord_ ? -1 : current_));
}

// --- the shown values ---------------------------------------------------------------------------

std::string RecordEditor::Shown(const Binding& b) const {
  switch (b.kind) {
    case Kind::Text:
    case Kind::Code: return form_.Text(b.control);
    case Kind::Check: return form_.Checked(b.control) ? "1" : "0";
  }
  return {};
}

void RecordEditor::ShowValue(const Binding& b, const std::optional<std::string>& stored) {
  switch (b.kind) {
    case Kind::Text: form_.SetText(b.control, stored.value_or(std::string())); break;
    case Kind::Code: ShowCode(b, stored.value_or(std::string())); break;
    case Kind::Check: form_.SetChecked(b.control, RecordOn(stored)); break;
  }
}

ColumnValue RecordEditor::Written(const Binding& b) const {
  const std::string& column = stored_.columns[static_cast<std::size_t>(b.section)];
  // The annealing flag is a yes/no column: 1 or 0; every other value goes in as its text.
  if (b.kind == Kind::Check && IsYesNoColumn(b.column))
    return {column, RecordCell::Of(static_cast<std::int64_t>(form_.Checked(b.control) ? 1 : 0))};
  return {column, RecordCell::Of(Shown(b))};
}

StoredDesign RecordEditor::ShownRecord() const {
  StoredDesign shown;
  for (const Binding& b : bindings_) shown.values[b.column] = Field(b.column);
  return shown;
}

std::string RecordEditor::Field(const std::string& column) const {
  for (const Binding& b : bindings_) {
    if (b.column != column) continue;
    if (b.kind != Kind::Code) return Shown(b);
    const int code = form_.SelectedIndex(b.group) + 1;
    return code > 0 ? std::to_string(code) : std::string();
  }
  return {};
}

std::string RecordEditor::BoxText(const std::string& control) const {
  if (!form_.Has(control) || form_.Get(control).kind != ControlKind::TextBox) return {};
  return form_.Text(control);
}

bool RecordEditor::OptionSelected(const std::string& option) const {
  return form_.Has(option) && form_.Get(option).kind == ControlKind::Option && form_.Checked(option);
}

// --- option groups ------------------------------------------------------------------------------

void RecordEditor::ShowCode(const Binding& group, const std::string& code) {
  // The group follows its label only when the label's text changes.
  if (form_.Text(group.control) == code) return;
  form_.SetTextSilently(group.control, code);
  ApplyCode(group);
}

void RecordEditor::ApplyCode(const Binding& group) {
  const std::span<const EnumOption> options = CodedGroupOptions(group.group);
  const std::string_view text = TrimSpaces(form_.Text(group.control));
  if (text.empty()) {
    for (const EnumOption& o : options) form_.Deselect(std::string(o.option));
    return;
  }
  // A code outside the group, however large, is ignored like any unknown code.
  const int code = CodeInGroup(text, options.size());
  if (code == 0) return;
  if (form_.SelectedIndex(group.group) + 1 != code)
    form_.Select(std::string(options[static_cast<std::size_t>(code - 1)].option));
}

// A click on an option (or its selection by the program): the code in plain digits into the
// hidden label, then what the option sets in the window.
void RecordEditor::OptionClicked(const Binding& group, int code) {
  form_.SetTextSilently(group.control, std::to_string(code));
  EnableSlotBoxes(group.column, code);
  if (group.column == "额定点" && code >= 1 && code <= static_cast<int>(kRatedPointUnits.size()))
    form_.SetCaption(kRatedUnitLabel, std::string(kRatedPointUnits[static_cast<std::size_t>(code - 1)]));
}

// A slot shape makes its own boxes usable and greys the boxes of the other shapes (an enabled
// box keeps the window colour, a disabled one takes the button face).
void RecordEditor::EnableSlotBoxes(const std::string& column, int code) {
  for (const SlotShapeBoxes& shape : kSlotShapes) {
    if (shape.column != column) continue;
    for (const char* box : shape.usable) {
      const bool on = shape.code == code;
      form_.SetEnabled(box, on);
      form_.SetBackColour(box, on ? kDefaultColour : kButtonFace);
    }
  }
}

}  // namespace veltrano
