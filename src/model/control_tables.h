// The controls of the two input forms beyond their fields: buttons, labels, frames and the
// progress bar. Each row pairs the control's readable name (what it does, the name the business
// rules use) with its control name (the form's key and the widget's object name) and says what
// the form builds: kind, page, caption and whether it starts enabled.
//
// The rules name a control by what it does: `WindingControl("MainMaximum")` is "Command2",
// worked out while compiling, and so is `WizardControl("OpenDatabase")`, another "Command2"; a
// name the table does not hold does not compile. The same lookup serves the data manager's and
// the tool forms' tables (`ControlNamed` over rows of `NamedControl`).
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/form.h"

namespace veltrano {

// A control named by what it does.
struct NamedControl {
  std::string_view name;     // what the control does: the name the rules use
  std::string_view control;  // the form's key and the widget's object name
};

// A control of an input form beyond its fields. Page -1: below the pages.
struct ControlDef {
  std::string_view name;
  std::string_view control;
  ControlKind kind;
  int page;
  std::string_view caption;
  bool enabled;  // at creation
};

namespace control_rows {
// Not constexpr: reached only while compiling a lookup of a name that its table does not hold,
// it makes that lookup fail to compile.
void NoSuchControlInTheTable();

// The control of the row named `name` (any row with `name` and `control`), fixed while
// compiling.
template <class Row, std::size_t N>
consteval const char* ControlNamed(const std::array<Row, N>& table, std::string_view name) {
  for (const Row& r : table)
    if (r.name == name) return r.control.data();  // the row's literal: terminated
  NoSuchControlInTheTable();
  return nullptr;
}

inline constexpr ControlKind kLabel = ControlKind::Label;
inline constexpr ControlKind kFrame = ControlKind::Frame;
inline constexpr ControlKind kButton = ControlKind::Button;
}  // namespace control_rows

// The wizard (`DesignInput`): the rating's caption and unit (they follow the market) and the
// four buttons.
inline constexpr std::array<ControlDef, 6> kWizardControls = [] {
  using namespace control_rows;
  return std::array<ControlDef, 6>{{
      {"RatingCaption", "Label4", kLabel, 0, "输出功率 P2n=", true},
      {"RatingUnit", "Label9", kLabel, 0, "瓦特（W）", true},
      {"OpenDatabase", "Command2", kButton, -1, "打开数据库(&O)", true},
      {"Back", "CmdBack", kButton, -1, "上一步(&B)", true},
      {"Next", "Cmdok", kButton, -1, "下一步(&N)", true},
      {"SavePicture", "Cmdend", kButton, -1, "保存为图片(&P)", false},
  }};
}();

// The winding window (`WindingInput`): the unit label of the rated value, the frames whose
// enabled state the calculations switch, the buttons and the progress bar. The main page's
// running-performance buttons compute on the main winding alone, the auxiliary page's on both
// windings.
inline constexpr std::array<ControlDef, 27> kWindingControls = [] {
  using namespace control_rows;
  return std::array<ControlDef, 27>{{
      // page 0: unattended runs
      {"RatedValueUnit", "Label15", kLabel, 0, "W", true},  // follows the rated-point basis
      {"WindingTypeFrame", "Fra2", kFrame, 0, "同心绕组型式", true},
      {"LimitsFrame", "Fra4", kFrame, 0, "约束条件", true},
      {"QuickDesign", "Command12", kButton, 0, "快速自动设计(&K)", true},
      {"Optimise", "CmdST", kButton, 0, "开始优化计算(&S)", true},
      {"Progress", "PBar1", ControlKind::ProgressBar, 0, "", true},  // in the frame "计算进度"
      // page 1: the main winding
      {"DesignMain", "CmdZhuSJ", kButton, 1, "设计(&S)", true},
      {"CheckMain", "CmdZhuXS", kButton, 1, "校算(&T)", true},
      {"ClearMainPanel", "Command5", kButton, 1, "清屏(&L)", true},
      // the frame holds the four buttons after it
      {"MainRunningFrame", "FraXingnen", kFrame, 1, "运行性能", false},
      {"MainMaximum", "Command2", kButton, 1, "最大(&Z)", true},
      {"MainNoLoad", "Command1", kButton, 1, "空载(&K)", true},
      {"MainRated", "Command3", kButton, 1, "额定(&E)", true},
      {"MainCurves", "Command4", kButton, 1, "曲线(&X)", true},
      // page 2: the auxiliary winding
      {"DesignAux", "CmdFuSJ", kButton, 2, "设计(&S)", true},
      {"CheckAux", "CmdFuXS", kButton, 2, "校算(&T)", true},
      {"ClearAuxPanel", "Command6", kButton, 2, "清屏(&L)", true},
      {"Starting", "Command7", kButton, 2, "起动(&Q)", false},  // in the frame "起动性能"
      // the frame holds the four buttons after it
      {"TwoWindingRunningFrame", "Frame6", kFrame, 2, "运行性能", false},
      {"TwoWindingMaximum", "Command9", kButton, 2, "最大(&Z)", true},
      {"TwoWindingNoLoad", "Command8", kButton, 2, "空载(&K)", true},
      {"TwoWindingRated", "Command10", kButton, 2, "额定(&E)", true},
      {"TwoWindingCurves", "Command11", kButton, 2, "曲线(&X)", true},
      // below the pages
      {"Store", "CmdShuJu", kButton, -1, "存到数据库(&U)", true},
      {"Back", "CmdBack", kButton, -1, "上一步(&B)", true},
      {"JoinSheet", "Cmdok", kButton, -1, "设计计算单(&D)", false},
      {"SavePicture", "Cmdend", kButton, -1, "保存为图片(&P)", true},
  }};
}();

// Adds the controls of `rows` to `form`, in their order.
inline void AddControls(Form& form, std::span<const ControlDef> rows) {
  for (const ControlDef& d : rows) {
    Control c;
    c.name = std::string(d.control);
    c.kind = d.kind;
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.enabled = d.enabled;
    form.Add(std::move(c));
  }
}

// The control of a wizard button or label ("OpenDatabase" -> "Command2"), fixed while compiling.
consteval const char* WizardControl(std::string_view name) {
  return control_rows::ControlNamed(kWizardControls, name);
}
// The control of a winding-window button, label, frame or the progress bar ("MainMaximum" ->
// "Command2"), fixed while compiling.
consteval const char* WindingControl(std::string_view name) {
  return control_rows::ControlNamed(kWindingControls, name);
}

}  // namespace veltrano
