// The field tables of the two input forms: each row pairs a field's readable name (the name a
// design file and the business rules use) with its control, page, caption, unit, initial text
// and keystroke filter. The forms build their boxes from these rows, and the rules name a box
// by its field: `WizardField("D1")` is "TxtD1", worked out while compiling; a name the table
// does not hold does not compile.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "model/form.h"
#include "model/value_ranges.h"

namespace veltrano {

// One field of an input form: the design-file name, its control, where it stands and how its
// keystrokes are filtered.
struct FieldDef {
  std::string_view field;
  std::string_view control;
  int page;
  std::string_view caption;
  std::string_view unit;
  std::string_view initialText;
  KeyFilter filter;
  bool integer;
};

namespace field_rows {
inline constexpr KeyFilter D = KeyFilter::Decimal;
inline constexpr KeyFilter I = KeyFilter::Integer;
inline constexpr KeyFilter N = KeyFilter::None;
inline constexpr std::string_view kCm = "厘米(cm)";
}  // namespace field_rows

// The winding window's coil boxes are indexed, "TxtNm(1)" ... "TxtNm(10)": their rows name the
// family, not a control (see WindingInput::MainCoilBox).
inline constexpr std::string_view kMainCoilBoxes = "TxtNm";
inline constexpr std::string_view kAuxCoilBoxes = "TxtNa";

// The wizard (`DesignInput`): text boxes, the steel list and the two check boxes, in page order.
inline constexpr std::array<FieldDef, 52> kWizardFields = [] {
  using namespace field_rows;
  return std::array<FieldDef, 52>{{
      // page 1: rated data and requirements
      {"MotorModel", "TxtType", 0, "电机型号", "", "", N, false},
      {"U", "TxtU", 0, "电源电压  U =", "伏特", "220", D, true},
      {"f", "Txtf", 0, "电源频率  f =", "赫兹（Hz）", "50", D, true},
      {"p", "Txtp", 0, "电机极数  p =", "", "", I, true},
      {"MarketRating", "TxtErDing", 0, "输出功率 P2n=", "瓦特（W）", "", D, false},
      {"P2n", "TxtP2", 0, "", "", "", N, false},
      {"Eta", "TxtEff", 0, "规定效率  η=", "%", "70", D, false},
      {"CosPhi", "TxtCosn", 0, "功率因数Cosφ=", "", "0.9", D, false},
      // the hints of the boxes with a range are the table's (DesignInput)
      {"KeFallback", "TxtKe", 0, "压降系数", "", kDefaultEmfRatio.text, D, false},
      // page 2: main dimensions and materials
      {"D1", "TxtD1", 1, "定子直径 D1=", kCm, "", D, false},
      {"D1x", "TxtD1x", 1, "X向尺寸 D1x=", kCm, "", D, false},
      {"D1y", "TxtD1y", 1, "Y向尺寸 D1y=", kCm, "", D, false},
      {"Di1", "TxtDi1", 1, "定子内径Di1=", kCm, "", D, false},
      {"g", "Txtg", 1, "气隙宽度   g =", kCm, "", D, false},
      {"Di2", "TxtDi2", 1, "转子内径 Di2 =", kCm, "", D, false},
      {"S1", "TxtS1", 1, "定子槽数  S1 =", "槽", "", I, true},
      {"S2", "TxtS2", 1, "转子槽数  S2 =", "槽", "", I, true},
      {"L1", "TxtL1", 1, "定子叠厚  L1 =", kCm, "", D, false},
      {"L2", "TxtL2", 1, "转子叠厚  L2 =", kCm, "", D, false},
      {"SteelGrade", "CmbCL", 1, "请选择冲片材料", "", "DR510-50", N, false},
      {"Kfe", "TxtPianYa", 1, "冲片叠压系数", "", kDefaultStackingFactor.text, D, false},
      {"RhoW", "TxtTong", 1, "绕组导体电阻率", "E-6欧*cm", kDefaultWindingResistivity.text, D,
       false},
      {"TanDelta", "TxtCxishu", 1, "电容损耗角正切", "", kDefaultLossTangent.text, D, false},
      {"Dri", "TxtDri", 1, "端环内径  Dri =", kCm, "", D, false},
      {"Dre", "TxtDre", 1, "端环外径  Dre =", kCm, "", D, false},
      {"lr", "Txtlr", 1, "端环厚度  lr  =", kCm, "", D, false},
      {"hr", "Txthr", 1, "上部宽度  hr  =", kCm, "", D, false},
      {"SK", "TxtSK", 1, "斜槽宽度  SK  =", kCm, "", D, false},
      {"RhoAl", "TxtAl", 1, "转子铝电阻率", "E-6欧*cm", "", D, false},
      // page 3: slot shapes and sizes
      {"W10", "TxtW10", 2, "W10 =", "", "", D, false},
      {"W11", "TxtW11", 2, "W11 =", "", "", D, false},
      {"R13", "TxtR13", 2, "R13 =", "", "", D, false},
      {"W13", "TxtW13", 2, "W13 =", "", "", D, false},
      {"d10", "Txtd10", 2, "d10 =", "", "", D, false},
      {"d11", "Txtd11", 2, "d11 =", "", "", D, false},
      {"d14", "Txtd14", 2, "d14 =", "", "", D, false},
      {"W20lx", "TxtW20lx", 2, "W20=", "", "", D, false},
      {"r21lx", "Txtr21lx", 2, "r21=", "", "", D, false},
      {"r23lx", "Txtr23lx", 2, "r23=", "", "", D, false},
      {"d20lx", "Txtd20lx", 2, "d20=", "", "", D, false},
      {"d24lx", "Txtd24lx", 2, "d24=", "", "", D, false},
      {"W20pd", "TxtW20pd", 2, "W20=", "", "", D, false},
      {"W21pd", "TxtW21pd", 2, "W21=", "", "", D, false},
      {"W23pd", "TxtW23pd", 2, "W23=", "", "", D, false},
      {"d20pd", "Txtd20pd", 2, "d20=", "", "", D, false},
      {"d21pd", "Txtd21pd", 2, "d21=", "", "", D, false},
      {"d24pd", "Txtd24pd", 2, "d24=", "", "", D, false},
      {"W20yx", "TxtW20yx", 2, "W20=", "", "", D, false},
      {"d20yx", "Txtd20yx", 2, "d20=", "", "", D, false},
      {"r21yx", "Txtr21yx", 2, "r21=", "", "", D, false},
      // check boxes (text unused)
      {"FlatAtSmallSlot", "ChkCao", 1, "削扁方向为小槽", "", "", N, false},
      {"Annealed", "Check1", 1, "冲片冲裁后经过高温退火处理", "", "", N, false},
  }};
}();

// The winding window (`WindingInput`).
inline constexpr std::array<FieldDef, 24> kWindingFields = [] {
  using namespace field_rows;
  return std::array<FieldDef, 24>{{
      {"RatedPointValue", "Txt2n", 0, "额定值为", "W", "", D, false},
      {"C2", "TxtC2", 0, "起动电容值(uf)", "", "75", D, false},
      {"C1", "TxtC1", 0, "运转电容值(uf)", "", "8", D, false},
      {"Pfw", "TxtPfw", 0, "机械损耗及风耗", "W", "20", D, false},
      {"MainCoilsPerPole", "Txtmaster", 0, "主绕组每极线圈个数", "", "", I, true},
      {"AuxCoilsPerPole", "Txtvice", 0, "付绕组每极线圈个数", "", "", I, true},
      {"IdenticalWindings", "Check2", 0, "主付绕组数据完全一致", "", "", N, false},
      {"PriceSteel", "TxtJAP", 0, "冲片", "", "6.7", D, false},
      {"PriceWire", "TxtJAQ", 0, "漆包线", "", "28", D, false},
      {"PriceAl", "TxtJAZ", 0, "转子铝", "", "14", D, false},
      {"MinEff", "TxtEffn", 0, "效率大于", "%", "0", D, false},
      {"MinCos", "TxtCosn", 0, "功因大于", "", "0", D, false},
      {"MaxAJ", "TxtAJmax", 0, "热负荷小于", "", "", D, false},
      {"MinSpeed", "TxtNn", 0, "转速大于", "", "0", D, false},
      {"MaxIst", "TxtIst", 0, "起动电流小于", "A", "9999", D, false},
      {"MinTst", "TxtTst", 0, "起动转矩倍数大于", "倍", "0", D, false},
      {"MinTmax", "TxtTmax", 0, "最大转矩倍数大于", "倍", "0", D, false},
      {"MaxSlotFill", "TxtCaoman", 0, "主绕组槽满率小于", "%", "80", D, false},
      {"MaxJ", "TxtJm", 0, "最高电流密度小于", "A/mm²", "", D, false},
      {"MaxUc", "TxtUc0", 0, "运转电容端电压小于", "V", "", D, false},
      {"Dm", "TxtDm", 1, "线径", "mm", "", D, false},
      {"Da", "TxtDa", 2, "线径", "mm", "", D, false},
      // the coil boxes are TxtNm(1..10) on page 1 and TxtNa(1..10) on page 2
      {"MainCoilTurns", kMainCoilBoxes, 1, "匝数", "", "", I, false},
      {"AuxCoilTurns", kAuxCoilBoxes, 2, "匝数", "", "", I, false},
  }};
}();

namespace field_rows {
// Not constexpr: reached only while compiling a lookup of a name that its table does not hold,
// it makes that lookup fail to compile.
void NoSuchFieldInTheTable();
void CoilBoxesAreIndexed();

consteval const char* ControlOfField(std::span<const FieldDef> table, std::string_view field) {
  for (const FieldDef& d : table) {
    if (d.field != field) continue;
    if (d.control == kMainCoilBoxes || d.control == kAuxCoilBoxes) CoilBoxesAreIndexed();
    return d.control.data();  // the row's literal: terminated
  }
  NoSuchFieldInTheTable();
  return nullptr;
}
}  // namespace field_rows

// The control of a wizard field ("U" -> "TxtU"), fixed while compiling.
consteval const char* WizardField(std::string_view field) {
  return field_rows::ControlOfField(kWizardFields, field);
}
// The control of a winding-window field ("Dm" -> "TxtDm"), fixed while compiling. The coil
// turns are indexed: WindingInput::MainCoilBox(i), AuxCoilBox(i).
consteval const char* WindingField(std::string_view field) {
  return field_rows::ControlOfField(kWindingFields, field);
}

}  // namespace veltrano
