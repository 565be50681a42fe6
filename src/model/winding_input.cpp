#include "model/winding_input.h"

#include <array>

namespace veltrano {
namespace {

// The boxes drawn sky blue: the conditions of the quick automatic design.
constexpr std::array<std::string_view, 8> kBlueBoxes{WindingField("RatedPointValue"),
                                                     WindingField("C2"),
                                                     WindingField("C1"),
                                                     WindingField("MainCoilsPerPole"),
                                                     WindingField("AuxCoilsPerPole"),
                                                     WindingField("MinTst"),
                                                     WindingField("MaxJ"),
                                                     WindingField("MaxUc")};

// The controls beyond the fields: the unit label of the rated value, the frames whose enabled
// state the calculations switch, the buttons and the progress bar. Page -1: below the pages.
struct ControlDef {
  std::string_view name;
  ControlKind kind;
  int page;
  std::string_view caption;
  bool enabled;  // at creation
};
constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kFrame = ControlKind::Frame;
constexpr ControlKind kButton = ControlKind::Button;
constexpr std::array<ControlDef, 27> kControls{{
    {"Label15", kLabel, 0, "W", true},  // unit of Txt2n, by the rated-point basis
    {"Fra2", kFrame, 0, "同心绕组型式", true},
    {"Fra4", kFrame, 0, "约束条件", true},
    {"Command12", kButton, 0, "快速自动设计(&K)", true},
    {"CmdST", kButton, 0, "开始优化计算(&S)", true},
    {"PBar1", ControlKind::ProgressBar, 0, "", true},  // in the frame "计算进度"
    {"CmdZhuSJ", kButton, 1, "设计(&S)", true},
    {"CmdZhuXS", kButton, 1, "校算(&T)", true},
    {"Command5", kButton, 1, "清屏(&L)", true},
    // FraXingnen holds Command2, Command1, Command3, Command4
    {"FraXingnen", kFrame, 1, "运行性能", false},
    {"Command2", kButton, 1, "最大(&Z)", true},
    {"Command1", kButton, 1, "空载(&K)", true},
    {"Command3", kButton, 1, "额定(&E)", true},
    {"Command4", kButton, 1, "曲线(&X)", true},
    {"CmdFuSJ", kButton, 2, "设计(&S)", true},
    {"CmdFuXS", kButton, 2, "校算(&T)", true},
    {"Command6", kButton, 2, "清屏(&L)", true},
    {"Command7", kButton, 2, "起动(&Q)", false},  // in the frame "起动性能"
    // Frame6 holds Command9, Command8, Command10, Command11
    {"Frame6", kFrame, 2, "运行性能", false},
    {"Command9", kButton, 2, "最大(&Z)", true},
    {"Command8", kButton, 2, "空载(&K)", true},
    {"Command10", kButton, 2, "额定(&E)", true},
    {"Command11", kButton, 2, "曲线(&X)", true},
    {"CmdShuJu", kButton, -1, "存到数据库(&U)", true},
    {"CmdBack", kButton, -1, "上一步(&B)", true},
    {"Cmdok", kButton, -1, "设计计算单(&D)", false},
    {"Cmdend", kButton, -1, "保存为图片(&P)", true},
}};

}  // namespace

std::string WindingInput::ControlOf(std::string_view field) {
  for (const FieldDef& d : kWindingFields)
    if (d.field == field) return std::string(d.control);
  return {};
}

WindingInput::WindingInput() {
  AddOptionGroup(kGroupRatedPointBasis, kRatedPointBases, kPageAuto);
  for (const FieldDef& d : kWindingFields) {
    Control c;
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.unit = std::string(d.unit);
    c.text = std::string(d.initialText);
    c.filter = d.filter;
    c.integer = d.integer;
    if (d.control == kMainCoilBoxes || d.control == kAuxCoilBoxes) {
      for (int i = 0; i <= kMaxCoilsPerPole; ++i) {
        Control box = c;
        box.name = CoilBox(d.control, i);
        box.integer = true;
        box.shown = false;
        Add(std::move(box));
      }
      continue;
    }
    c.name = std::string(d.control);
    if (d.control == WindingField("IdenticalWindings")) c.kind = ControlKind::CheckBox;
    for (std::string_view b : kBlueBoxes)
      if (b == d.control) c.backColour = kSkyBlue;
    Add(std::move(c));
  }
  AddOptionGroup(kGroupWindingType, kWindingTypes, kPageAuto);
  AddOptionGroup(kGroupMainWindingType, kMainWindingTypeCopies, kPageMain);
  AddOptionGroup(kGroupAuxWindingType, kAuxWindingTypeCopies, kPageAux);
  for (const ControlDef& d : kControls) {
    Control c;
    c.name = std::string(d.name);
    c.kind = d.kind;
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.enabled = d.enabled;
    Add(std::move(c));
  }
  SetToolTip("Cmdend", "将运算面板上的内容保存为BMP图片文件");
  for (std::string_view o : {"OptZhuAL", "OptZhuBL", "OptZhuFZ", "OptFuAL", "OptFuBL", "OptFuFZ"})
    SetShown(std::string(o), false);
  // The window's own choice of basis; the winding type stays unselected until the defaults.
  Select(std::string(kRatedPointBases[0].option));
}

}  // namespace veltrano
