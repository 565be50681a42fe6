// `DesignRecord`: one stored design, a row of the table 用户数据 of the design database.
//
// A row holds the whole design input of the wizard, the whole winding record of the winding
// window and the text of the calculation sheet. The columns are listed here once, in the order
// in which the record writer fills them; the database creates and upgrades its table from this
// list, the data manager binds its boxes to these names and the reload copies them back.
//
// The first 60 columns are the table's base columns; the 43 after them came later and are
// appended to an older table by the upgrade at start-up. Column names are matched without
// regard to letter case.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

inline constexpr const char* kRecordTable = "用户数据";

enum class RecordColumnKind {
  Code,         // an option's code (or a check box's 0/1) in signed text form: " 2"
  WholeNumber,  // the row number 编号
  Text,         // the box's text as typed
  LongText,     // the calculation sheet
  YesNo,        // a check box: 0 or 1
  Number,       // the box read as a number, stored as its plain decimal text: "0", "0.85"
};

// Where the record writer takes a column from.
enum class RecordSource {
  Wizard,     // a box, check box or option group of the data-input wizard
  Winding,    // a box or option group of the winding window
  RowNumber,  // the number of rows before this one, plus 1
  Sheet,      // the calculation-sheet blocks
  None,       // written in the data manager only (the comment)
};

struct RecordColumn {
  std::string_view name;
  RecordColumnKind kind;
  RecordSource source;
  // The control (box, check box) or the option group the value comes from.
  std::string_view control;
};

inline constexpr int kBaseRecordColumns = 60;
inline constexpr int kRecordColumnCount = 103;

namespace record_detail {
constexpr RecordColumn WizardText(std::string_view name, std::string_view control) {
  return {name, RecordColumnKind::Text, RecordSource::Wizard, control};
}
constexpr RecordColumn WizardCode(std::string_view name, std::string_view group) {
  return {name, RecordColumnKind::Code, RecordSource::Wizard, group};
}
constexpr RecordColumn WizardYesNo(std::string_view name, std::string_view control) {
  return {name, RecordColumnKind::YesNo, RecordSource::Wizard, control};
}
constexpr RecordColumn WindingText(std::string_view name, std::string_view control) {
  return {name, RecordColumnKind::Text, RecordSource::Winding, control};
}
constexpr RecordColumn WindingCode(std::string_view name, std::string_view group) {
  return {name, RecordColumnKind::Code, RecordSource::Winding, group};
}
constexpr RecordColumn WindingNumber(std::string_view name, std::string_view control) {
  return {name, RecordColumnKind::Number, RecordSource::Winding, control};
}
}  // namespace record_detail

inline constexpr std::array<RecordColumn, kRecordColumnCount> kRecordColumns{{
    // --- base columns ---
    record_detail::WizardCode("小槽", "ChkCao"),
    record_detail::WizardCode("电机型式", "MotorType"),
    record_detail::WizardCode("绝缘级别", "InsulationClass"),
    record_detail::WizardCode("冷却方式", "Cooling"),
    record_detail::WizardCode("设计标准", "MarketStandard"),
    record_detail::WizardCode("定子槽", "StatorSlotShape"),
    record_detail::WizardCode("转子槽", "RotorSlotShape"),
    {"编号", RecordColumnKind::WholeNumber, RecordSource::RowNumber, ""},
    record_detail::WizardText("电机型号", "TxtType"),
    record_detail::WizardText("电压", "TxtU"),
    record_detail::WizardText("频率", "Txtf"),
    record_detail::WizardText("极数", "Txtp"),
    record_detail::WizardText("输出功率", "TxtErDing"),
    record_detail::WizardText("规定效率", "TxtEff"),
    record_detail::WizardText("功率因数", "TxtCosn"),
    record_detail::WizardText("定子直径", "TxtD1"),
    record_detail::WizardText("X向尺寸", "TxtD1x"),
    record_detail::WizardText("Y向尺寸", "TxtD1y"),
    record_detail::WizardText("定子内径", "TxtDi1"),
    record_detail::WizardText("气隙宽度", "Txtg"),
    record_detail::WizardText("转子内径", "TxtDi2"),
    record_detail::WizardText("定子槽数", "TxtS1"),
    record_detail::WizardText("转子槽数", "TxtS2"),
    record_detail::WizardText("定子叠厚", "TxtL1"),
    record_detail::WizardText("转子叠厚", "TxtL2"),
    record_detail::WizardText("冲片材料", "CmbCL"),
    record_detail::WizardText("端环内径", "TxtDri"),
    record_detail::WizardText("端环外径", "TxtDre"),
    record_detail::WizardText("端环厚度", "Txtlr"),
    record_detail::WizardText("端环宽度", "Txthr"),
    record_detail::WizardText("斜槽宽度", "TxtSK"),
    record_detail::WizardText("w10", "TxtW10"),
    record_detail::WizardText("w11", "TxtW11"),
    record_detail::WizardText("w13", "TxtW13"),
    record_detail::WizardText("r13", "TxtR13"),
    record_detail::WizardText("d10", "Txtd10"),
    record_detail::WizardText("d11", "Txtd11"),
    record_detail::WizardText("d14", "Txtd14"),
    record_detail::WizardText("w20lx", "TxtW20lx"),
    record_detail::WizardText("r21lx", "Txtr21lx"),
    record_detail::WizardText("r23lx", "Txtr23lx"),
    record_detail::WizardText("d20lx", "Txtd20lx"),
    record_detail::WizardText("d24lx", "Txtd24lx"),
    record_detail::WizardText("w20pd", "TxtW20pd"),
    record_detail::WizardText("w21pd", "TxtW21pd"),
    record_detail::WizardText("w23pd", "TxtW23pd"),
    record_detail::WizardText("d20pd", "Txtd20pd"),
    record_detail::WizardText("d21pd", "Txtd21pd"),
    record_detail::WizardText("d24pd", "Txtd24pd"),
    record_detail::WizardText("w20yx", "TxtW20yx"),
    record_detail::WizardText("r21yx", "Txtr21yx"),
    record_detail::WizardText("d20yx", "Txtd20yx"),
    record_detail::WizardText("压降系数", "TxtKe"),
    record_detail::WizardText("电容损耗角正切", "TxtCxishu"),
    record_detail::WindingText("风耗", "TxtPfw"),
    record_detail::WizardText("转子铝电阻率", "TxtAl"),
    record_detail::WizardText("绕组电阻率", "TxtTong"),
    {"设计计算单", RecordColumnKind::LongText, RecordSource::Sheet, ""},
    record_detail::WizardText("kfe", "TxtPianYa"),
    {"注释", RecordColumnKind::Text, RecordSource::None, ""},
    // --- later columns, appended by the upgrade ---
    record_detail::WizardYesNo("高温处理", "Check1"),
    record_detail::WindingNumber("起动电容", "TxtC2"),
    record_detail::WindingNumber("运转电容", "TxtC1"),
    record_detail::WindingCode("额定点", "RatedPointBasis"),
    record_detail::WindingNumber("额定值", "Txt2n"),
    record_detail::WindingCode("绕组型式", "WindingType"),
    record_detail::WindingNumber("主线个数", "Txtmaster"),
    record_detail::WindingNumber("付线个数", "Txtvice"),
    record_detail::WindingNumber("效率大于", "TxtEffn"),
    record_detail::WindingNumber("功因大于", "TxtCosn"),
    record_detail::WindingNumber("热负荷小于", "TxtAJmax"),
    record_detail::WindingNumber("转速大于", "TxtNn"),
    record_detail::WindingNumber("起动电流小于", "TxtIst"),
    record_detail::WindingNumber("起动转矩倍数", "TxtTst"),
    record_detail::WindingNumber("最大转矩倍数", "TxtTmax"),
    record_detail::WindingNumber("槽满率小于", "TxtCaoman"),
    record_detail::WindingNumber("电流密度小于", "TxtJm"),
    record_detail::WindingNumber("电容端电压小于", "TxtUc0"),
    record_detail::WindingNumber("冲片价格", "TxtJAP"),
    record_detail::WindingNumber("漆包线价格", "TxtJAQ"),
    record_detail::WindingNumber("转子铝价格", "TxtJAZ"),
    record_detail::WindingNumber("Dm", "TxtDm"),
    record_detail::WindingNumber("Nm1", "TxtNm(1)"),
    record_detail::WindingNumber("Nm2", "TxtNm(2)"),
    record_detail::WindingNumber("Nm3", "TxtNm(3)"),
    record_detail::WindingNumber("Nm4", "TxtNm(4)"),
    record_detail::WindingNumber("Nm5", "TxtNm(5)"),
    record_detail::WindingNumber("Nm6", "TxtNm(6)"),
    record_detail::WindingNumber("Nm7", "TxtNm(7)"),
    record_detail::WindingNumber("Nm8", "TxtNm(8)"),
    record_detail::WindingNumber("Nm9", "TxtNm(9)"),
    record_detail::WindingNumber("Nm10", "TxtNm(10)"),
    record_detail::WindingNumber("Da", "TxtDa"),
    record_detail::WindingNumber("Na1", "TxtNa(1)"),
    record_detail::WindingNumber("Na2", "TxtNa(2)"),
    record_detail::WindingNumber("Na3", "TxtNa(3)"),
    record_detail::WindingNumber("Na4", "TxtNa(4)"),
    record_detail::WindingNumber("Na5", "TxtNa(5)"),
    record_detail::WindingNumber("Na6", "TxtNa(6)"),
    record_detail::WindingNumber("Na7", "TxtNa(7)"),
    record_detail::WindingNumber("Na8", "TxtNa(8)"),
    record_detail::WindingNumber("Na9", "TxtNa(9)"),
    record_detail::WindingNumber("Na10", "TxtNa(10)"),
}};

// Index of a column in kRecordColumns, -1 when there is none (exact name).
constexpr int RecordColumnIndex(std::string_view name) {
  for (int i = 0; i < kRecordColumnCount; ++i)
    if (kRecordColumns[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}
inline constexpr int kRecordNumberColumn = RecordColumnIndex("编号");
static_assert(kRecordNumberColumn == 7);
static_assert(RecordColumnIndex("注释") == kBaseRecordColumns - 1);
static_assert(RecordColumnIndex("高温处理") == kBaseRecordColumns);

// One value of a row: not written (the column stays empty), a text, or a whole number.
struct RecordCell {
  enum class Type { Null, Text, Integer };
  Type type = Type::Null;
  std::string text;
  std::int64_t integer = 0;

  static RecordCell Of(std::string t) { return {Type::Text, std::move(t), 0}; }
  static RecordCell Of(std::int64_t v) { return {Type::Integer, {}, v}; }
  bool operator==(const RecordCell&) const = default;
};

// One row, cell i for kRecordColumns[i].
using DesignRecordRow = std::array<RecordCell, kRecordColumnCount>;

// What the database did with a request.
struct RecordStoreResult {
  bool ok = false;
  int rowCount = 0;     // rows in the table after the request (when ok)
  std::string message;  // what the user is told when it failed
};

// The design database as the core sees it. The windows' side implements it over the SQLite file.
class DesignRecordStore {
 public:
  virtual ~DesignRecordStore() = default;
  // Creates the table when absent and adds every column of kRecordColumns that it lacks, all in
  // one transaction.
  virtual RecordStoreResult UpgradeTable() = 0;
  // Appends one row in one transaction; the store fills `编号` with the number of rows before it
  // plus 1. Either the whole row is stored or nothing is.
  virtual RecordStoreResult Append(const DesignRecordRow& row) = 0;
};

}  // namespace veltrano
