#include "model/design_input.h"

#include <array>

namespace veltrano {
namespace {

constexpr KeyFilter D = KeyFilter::Decimal;
constexpr KeyFilter I = KeyFilter::Integer;
constexpr KeyFilter N = KeyFilter::None;
constexpr const char* cm = "厘米(cm)";

constexpr std::array<FieldDef, 52> kFields{{
    // page 1: rated data and requirements
    {"MotorModel", "TxtType", 0, "电机型号", "", "", N, false},
    {"U", "TxtU", 0, "电源电压  U =", "伏特", "220", D, true},
    {"f", "Txtf", 0, "电源频率  f =", "赫兹（Hz）", "50", D, true},
    {"p", "Txtp", 0, "电机极数  p =", "", "", I, true},
    {"MarketRating", "TxtErDing", 0, "输出功率 P2n=", "瓦特（W）", "", D, false},
    {"P2n", "TxtP2", 0, "", "", "", N, false},
    {"Eta", "TxtEff", 0, "规定效率  η=", "%", "70", D, false},
    {"CosPhi", "TxtCosn", 0, "功率因数Cosφ=", "", "0.9", D, false},
    {"KeFallback", "TxtKe", 0, "压降系数.7-.97", "", "0.85", D, false},
    // page 2: main dimensions and materials
    {"D1", "TxtD1", 1, "定子直径 D1=", cm, "", D, false},
    {"D1x", "TxtD1x", 1, "X向尺寸 D1x=", cm, "", D, false},
    {"D1y", "TxtD1y", 1, "Y向尺寸 D1y=", cm, "", D, false},
    {"Di1", "TxtDi1", 1, "定子内径Di1=", cm, "", D, false},
    {"g", "Txtg", 1, "气隙宽度   g =", cm, "", D, false},
    {"Di2", "TxtDi2", 1, "转子内径 Di2 =", cm, "", D, false},
    {"S1", "TxtS1", 1, "定子槽数  S1 =", "槽", "", I, true},
    {"S2", "TxtS2", 1, "转子槽数  S2 =", "槽", "", I, true},
    {"L1", "TxtL1", 1, "定子叠厚  L1 =", cm, "", D, false},
    {"L2", "TxtL2", 1, "转子叠厚  L2 =", cm, "", D, false},
    {"SteelGrade", "CmbCL", 1, "请选择冲片材料", "", "DR510-50", N, false},
    {"Kfe", "TxtPianYa", 1, "冲片叠压系数", ".92<X<.97", "0.95", D, false},
    {"RhoW", "TxtTong", 1, "绕组导体电阻率", "E-6欧*cm", "2.17", D, false},
    {"TanDelta", "TxtCxishu", 1, "电容损耗角正切", ".01<X<0.3", "0.05", D, false},
    {"Dri", "TxtDri", 1, "端环内径  Dri =", cm, "", D, false},
    {"Dre", "TxtDre", 1, "端环外径  Dre =", cm, "", D, false},
    {"lr", "Txtlr", 1, "端环厚度  lr  =", cm, "", D, false},
    {"hr", "Txthr", 1, "上部宽度  hr  =", cm, "", D, false},
    {"SK", "TxtSK", 1, "斜槽宽度  SK  =", cm, "", D, false},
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

// A label or button of the wizard: its name, kind, page, caption and enabled state.
Control Plain(const char* name, ControlKind kind, int page, const char* caption, bool enabled = true) {
  Control c;
  c.name = name;
  c.kind = kind;
  c.page = page;
  c.caption = caption;
  c.enabled = enabled;
  return c;
}

}  // namespace

std::span<const FieldDef> DesignInput::Fields() { return kFields; }

std::string DesignInput::ControlOf(std::string_view field) {
  for (const FieldDef& d : kFields)
    if (d.field == field) return std::string(d.control);
  return {};
}

DesignInput::DesignInput() {
  for (const FieldDef& d : kFields) {
    if (d.control.empty()) continue;
    Control c;
    c.name = std::string(d.control);
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.unit = std::string(d.unit);
    c.text = std::string(d.initialText);
    c.filter = d.filter;
    c.integer = d.integer;
    if (d.control == "CmbCL") {
      c.kind = ControlKind::ComboBox;
      for (std::string_view g : kSteelGrades) c.items.emplace_back(g);
    } else if (d.control == "ChkCao" || d.control == "Check1") {
      c.kind = ControlKind::CheckBox;
    }
    if (d.control == "TxtP2" || d.control == "TxtKe") c.shown = false;
    Add(std::move(c));
  }
  AddOptionGroup(kGroupMotorType, kMotorTypes, kPageRated);
  AddOptionGroup(kGroupInsulationClass, kInsulationClasses, kPageRated);
  AddOptionGroup(kGroupCooling, kCoolingModes, kPageRated);
  AddOptionGroup(kGroupMarketStandard, kMarketStandards, kPageRated);
  AddOptionGroup(kGroupStatorSlotShape, kStatorSlotShapes, kPageSlots);
  AddOptionGroup(kGroupRotorSlotShape, kRotorSlotShapes, kPageSlots);
  // The rating's caption and unit labels (they follow the market) and the four buttons.
  Add(Plain("Label4", ControlKind::Label, kPageRated, "输出功率 P2n="));
  Add(Plain("Label9", ControlKind::Label, kPageRated, "瓦特（W）"));
  Add(Plain("Command2", ControlKind::Button, -1, "打开数据库(&O)"));
  Add(Plain("CmdBack", ControlKind::Button, -1, "上一步(&B)"));
  Add(Plain("Cmdok", ControlKind::Button, -1, "下一步(&N)"));
  Add(Plain("Cmdend", ControlKind::Button, -1, "保存为图片(&P)", false));
  // Tool tips of the boxes (shown on their labels too).
  SetToolTip("Txtp", "应输入偶数");
  SetToolTip("TxtCosn", "一个小于1的无名数");
  SetToolTip("TxtKe", "一个小于1的无名数");
  SetToolTip("ChkCao", "如果削扁方向为小槽，请打钩");
  SetToolTip("TxtPianYa", "0.92~0.97之间，质量越差，数值越小。");
  SetToolTip("TxtCxishu", "0~0.3之间，如果为零则默认");
  SetToolTip("TxtTong", "2~3之间，如果为零则默认2.17");
  SetToolTip("TxtAl", "2~9之间，如果为零则默认4.34");
  // The selections the wizard shows once loaded (no behaviours are installed yet).
  Select(MotorType::YY);
  Select(InsulationClass::B);
  Select(CoolingMode::FanCooled);
  Select(MarketStandard::China);
  Select(StatorSlotShape::Pear);
  Select(RotorSlotShape::Pear);
}

}  // namespace veltrano
