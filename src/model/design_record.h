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

#include "model/field_tables.h"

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
  // The control (box, check box) or the option group the value comes from (a box or check box
  // of a field table named by its field).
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
    record_detail::WizardCode("小槽", WizardField("FlatAtSmallSlot")),
    record_detail::WizardCode("电机型式", "MotorType"),
    record_detail::WizardCode("绝缘级别", "InsulationClass"),
    record_detail::WizardCode("冷却方式", "Cooling"),
    record_detail::WizardCode("设计标准", "MarketStandard"),
    record_detail::WizardCode("定子槽", "StatorSlotShape"),
    record_detail::WizardCode("转子槽", "RotorSlotShape"),
    {"编号", RecordColumnKind::WholeNumber, RecordSource::RowNumber, ""},
    record_detail::WizardText("电机型号", WizardField("MotorModel")),
    record_detail::WizardText("电压", WizardField("U")),
    record_detail::WizardText("频率", WizardField("f")),
    record_detail::WizardText("极数", WizardField("p")),
    record_detail::WizardText("输出功率", WizardField("MarketRating")),
    record_detail::WizardText("规定效率", WizardField("Eta")),
    record_detail::WizardText("功率因数", WizardField("CosPhi")),
    record_detail::WizardText("定子直径", WizardField("D1")),
    record_detail::WizardText("X向尺寸", WizardField("D1x")),
    record_detail::WizardText("Y向尺寸", WizardField("D1y")),
    record_detail::WizardText("定子内径", WizardField("Di1")),
    record_detail::WizardText("气隙宽度", WizardField("g")),
    record_detail::WizardText("转子内径", WizardField("Di2")),
    record_detail::WizardText("定子槽数", WizardField("S1")),
    record_detail::WizardText("转子槽数", WizardField("S2")),
    record_detail::WizardText("定子叠厚", WizardField("L1")),
    record_detail::WizardText("转子叠厚", WizardField("L2")),
    record_detail::WizardText("冲片材料", WizardField("SteelGrade")),
    record_detail::WizardText("端环内径", WizardField("Dri")),
    record_detail::WizardText("端环外径", WizardField("Dre")),
    record_detail::WizardText("端环厚度", WizardField("lr")),
    record_detail::WizardText("端环宽度", WizardField("hr")),
    record_detail::WizardText("斜槽宽度", WizardField("SK")),
    record_detail::WizardText("w10", WizardField("W10")),
    record_detail::WizardText("w11", WizardField("W11")),
    record_detail::WizardText("w13", WizardField("W13")),
    record_detail::WizardText("r13", WizardField("R13")),
    record_detail::WizardText("d10", WizardField("d10")),
    record_detail::WizardText("d11", WizardField("d11")),
    record_detail::WizardText("d14", WizardField("d14")),
    record_detail::WizardText("w20lx", WizardField("W20lx")),
    record_detail::WizardText("r21lx", WizardField("r21lx")),
    record_detail::WizardText("r23lx", WizardField("r23lx")),
    record_detail::WizardText("d20lx", WizardField("d20lx")),
    record_detail::WizardText("d24lx", WizardField("d24lx")),
    record_detail::WizardText("w20pd", WizardField("W20pd")),
    record_detail::WizardText("w21pd", WizardField("W21pd")),
    record_detail::WizardText("w23pd", WizardField("W23pd")),
    record_detail::WizardText("d20pd", WizardField("d20pd")),
    record_detail::WizardText("d21pd", WizardField("d21pd")),
    record_detail::WizardText("d24pd", WizardField("d24pd")),
    record_detail::WizardText("w20yx", WizardField("W20yx")),
    record_detail::WizardText("r21yx", WizardField("r21yx")),
    record_detail::WizardText("d20yx", WizardField("d20yx")),
    record_detail::WizardText("压降系数", WizardField("KeFallback")),
    record_detail::WizardText("电容损耗角正切", WizardField("TanDelta")),
    record_detail::WindingText("风耗", WindingField("Pfw")),
    record_detail::WizardText("转子铝电阻率", WizardField("RhoAl")),
    record_detail::WizardText("绕组电阻率", WizardField("RhoW")),
    {"设计计算单", RecordColumnKind::LongText, RecordSource::Sheet, ""},
    record_detail::WizardText("kfe", WizardField("Kfe")),
    {"注释", RecordColumnKind::Text, RecordSource::None, ""},
    // --- later columns, appended by the upgrade ---
    record_detail::WizardYesNo("高温处理", WizardField("Annealed")),
    record_detail::WindingNumber("起动电容", WindingField("C2")),
    record_detail::WindingNumber("运转电容", WindingField("C1")),
    record_detail::WindingCode("额定点", "RatedPointBasis"),
    record_detail::WindingNumber("额定值", WindingField("RatedPointValue")),
    record_detail::WindingCode("绕组型式", "WindingType"),
    record_detail::WindingNumber("主线个数", WindingField("MainCoilsPerPole")),
    record_detail::WindingNumber("付线个数", WindingField("AuxCoilsPerPole")),
    record_detail::WindingNumber("效率大于", WindingField("MinEff")),
    record_detail::WindingNumber("功因大于", WindingField("MinCos")),
    record_detail::WindingNumber("热负荷小于", WindingField("MaxAJ")),
    record_detail::WindingNumber("转速大于", WindingField("MinSpeed")),
    record_detail::WindingNumber("起动电流小于", WindingField("MaxIst")),
    record_detail::WindingNumber("起动转矩倍数", WindingField("MinTst")),
    record_detail::WindingNumber("最大转矩倍数", WindingField("MinTmax")),
    record_detail::WindingNumber("槽满率小于", WindingField("MaxSlotFill")),
    record_detail::WindingNumber("电流密度小于", WindingField("MaxJ")),
    record_detail::WindingNumber("电容端电压小于", WindingField("MaxUc")),
    record_detail::WindingNumber("冲片价格", WindingField("PriceSteel")),
    record_detail::WindingNumber("漆包线价格", WindingField("PriceWire")),
    record_detail::WindingNumber("转子铝价格", WindingField("PriceAl")),
    record_detail::WindingNumber("Dm", WindingField("Dm")),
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
    record_detail::WindingNumber("Da", WindingField("Da")),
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
