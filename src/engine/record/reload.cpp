#include "engine/record/reload.h"

#include <array>

#include "engine/forms/forms.h"
#include "engine/record/coded_groups.h"
#include "model/design_record.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// The design input, in the order it is copied into the wizard: the check box of the flats, the
// six option groups (each before the boxes its selection presets), then the boxes; D1 before
// D1x and D1y, whose stored values replace the copy D1 makes.
constexpr std::string_view kWizardOrder[] = {
    "小槽", "电机型式", "绝缘级别", "冷却方式", "设计标准", "定子槽", "转子槽",
    "电机型号", "电压", "频率", "极数", "输出功率", "规定效率", "功率因数",
    "定子直径", "X向尺寸", "Y向尺寸", "定子内径",
    "气隙宽度", "转子内径", "定子槽数", "转子槽数", "定子叠厚", "转子叠厚",
    "冲片材料",
    "端环内径", "端环外径", "端环厚度", "端环宽度", "斜槽宽度",
    "w10", "w11", "w13", "r13", "d10", "d11", "d14",
    "w20lx", "r21lx", "r23lx", "d20lx", "d24lx",
    "w20pd", "w21pd", "w23pd", "d20pd", "d21pd", "d24pd",
    "w20yx", "r21yx", "d20yx",
    "压降系数", "电容损耗角正切", "高温处理", "转子铝电阻率", "绕组电阻率", "kfe"};

// The winding fields, in the order they are copied into the winding window: the coil counts
// (which show and empty the turns boxes) before the turns, turns coil by coil, main then
// auxiliary.
constexpr std::string_view kWindingOrder[] = {
    "运转电容", "起动电容", "风耗", "额定点", "额定值", "绕组型式", "主线个数", "付线个数",
    "冲片价格", "漆包线价格", "转子铝价格",
    "效率大于", "功因大于", "热负荷小于", "转速大于",
    "起动电流小于", "起动转矩倍数", "最大转矩倍数",
    "槽满率小于", "电流密度小于", "电容端电压小于",
    "Dm", "Da",
    "Nm1", "Na1", "Nm2", "Na2", "Nm3", "Na3", "Nm4", "Na4", "Nm5", "Na5",
    "Nm6", "Na6", "Nm7", "Na7", "Nm8", "Na8", "Nm9", "Na9", "Nm10", "Na10"};

struct GradeRename {
  std::string_view stored, now;
};
constexpr std::array<GradeRename, 5> kGradeRenames{{
    {"DW400-50", "50W350"},
    {"DW470-50", "50W470"},
    {"DW540-50", "50W540"},
    {"DW620-50", "50W600"},
    {"DW800-50", "50W800"},
}};

const RecordColumn& ColumnNamed(std::string_view name) {
  return kRecordColumns[static_cast<std::size_t>(RecordColumnIndex(name))];
}

// The option of `group` whose code `value` gives ("" for none or a code outside the group).
std::string OptionOfCode(std::string_view group, const std::string& value) {
  const std::span<const EnumOption> options = CodedGroupOptions(group);
  const int code = CodeInGroup(value, options.size());
  return code > 0 ? std::string(options[static_cast<std::size_t>(code - 1)].option) : std::string();
}

// One column into one form.
void CopyColumn(Form& form, const RecordColumn& column, const std::string& value,
                bool optionsFollowExactly) {
  const std::string control(column.control);
  const bool checkBox = column.kind == RecordColumnKind::YesNo ||
                        (column.kind == RecordColumnKind::Code && form.Has(control) &&
                         form.Get(control).kind == ControlKind::CheckBox);
  if (checkBox) {
    form.SetChecked(control, ReadBoxNumber(value) != 0);
  } else if (column.kind == RecordColumnKind::Code) {
    const std::string chosen = OptionOfCode(control, value);
    if (!optionsFollowExactly) {
      // The wizard selects the record's option; without one it keeps its default.
      if (!chosen.empty()) form.Select(chosen);
      return;
    }
    // The winding window's options each take the state shown in the data manager, one after
    // the other; with none shown, none stays selected.
    for (const EnumOption& o : CodedGroupOptions(control)) {
      const std::string option(o.option);
      if (option == chosen)
        form.Select(option);
      else
        form.Deselect(option);
    }
  } else if (control == WizardField("SteelGrade")) {
    const std::string grade = UpdatedGradeName(value);
    for (std::string_view g : kSteelGrades)
      if (g == grade) form.SetText(control, grade);
  } else {
    form.SetText(control, value);
  }
}

}  // namespace

const std::string& StoredDesign::Value(std::string_view column) const {
  static const std::string kEmpty;
  auto it = values.find(column);
  return it == values.end() ? kEmpty : it->second;
}

std::string UpdatedGradeName(std::string_view grade) {
  for (const GradeRename& r : kGradeRenames)
    if (r.stored == grade) return std::string(r.now);
  return std::string(grade);
}

void ReloadStoredDesign(DesignContext& ctx, const StoredDesign& record) {
  DiscardDesignInput(ctx);
  EnsureDesignInput(ctx);  // the load defaults; selecting YY discards the winding window
  for (std::string_view name : kWizardOrder) {
    // Re-read the form each time: a hook may not keep it, but the context always has it.
    CopyColumn(EnsureDesignInput(ctx), ColumnNamed(name), record.Value(name), false);
  }
  for (std::string_view name : kWindingOrder)
    CopyColumn(EnsureWindingInput(ctx), ColumnNamed(name), record.Value(name), true);
  ctx.host.HideWindow(WindowId::You);
  ctx.host.ShowPage(WindowId::InData, DesignInput::kPageRated, "", false);
}

}  // namespace veltrano
