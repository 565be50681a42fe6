// `DesignInput`: the content of the three-page data-input wizard `FrmInData`.
//
// Every number is held as the text of its box, every choice as the selected option of its
// group, the steel grade as the text of the drop-down list. Reading a field gives the leading
// number of its text at that moment. The wizard's behaviours (presets, greying, the copy of D1)
// are installed by the engine when the form is created.
#pragma once
#include <string>
#include <string_view>

#include "model/control_tables.h"
#include "model/field_tables.h"
#include "model/form.h"

namespace veltrano {

// Option groups of the wizard (group name = field name).
inline constexpr const char* kGroupMotorType = "MotorType";
inline constexpr const char* kGroupInsulationClass = "InsulationClass";
inline constexpr const char* kGroupCooling = "Cooling";
inline constexpr const char* kGroupMarketStandard = "MarketStandard";
inline constexpr const char* kGroupStatorSlotShape = "StatorSlotShape";
inline constexpr const char* kGroupRotorSlotShape = "RotorSlotShape";

class DesignInput : public Form {
 public:
  DesignInput();

  // Text boxes, the steel list and the check boxes, in page order (kWizardFields).
  static std::span<const FieldDef> Fields() { return kWizardFields; }
  // The control of a field name ("U" -> "TxtU"); "" when unknown.
  static std::string ControlOf(std::string_view field);

  MotorType motorType() const { return static_cast<MotorType>(SelectedIndex(kGroupMotorType)); }
  InsulationClass insulationClass() const {
    return static_cast<InsulationClass>(SelectedIndex(kGroupInsulationClass));
  }
  CoolingMode cooling() const { return static_cast<CoolingMode>(SelectedIndex(kGroupCooling)); }
  MarketStandard market() const {
    return static_cast<MarketStandard>(SelectedIndex(kGroupMarketStandard));
  }
  StatorSlotShape statorSlot() const {
    return static_cast<StatorSlotShape>(SelectedIndex(kGroupStatorSlotShape));
  }
  RotorSlotShape rotorSlot() const {
    return static_cast<RotorSlotShape>(SelectedIndex(kGroupRotorSlotShape));
  }
  const std::string& steelGrade() const { return Text(WizardField("SteelGrade")); }
  bool flatAtSmallSlot() const { return Checked(WizardField("FlatAtSmallSlot")); }
  bool annealed() const { return Checked(WizardField("Annealed")); }

  // Selects by enumeration value (runs the option's behaviour).
  void Select(MotorType v) { Form::Select(std::string(kMotorTypes[static_cast<int>(v)].option)); }
  void Select(InsulationClass v) {
    Form::Select(std::string(kInsulationClasses[static_cast<int>(v)].option));
  }
  void Select(CoolingMode v) { Form::Select(std::string(kCoolingModes[static_cast<int>(v)].option)); }
  void Select(MarketStandard v) {
    Form::Select(std::string(kMarketStandards[static_cast<int>(v)].option));
  }
  void Select(StatorSlotShape v) {
    Form::Select(std::string(kStatorSlotShapes[static_cast<int>(v)].option));
  }
  void Select(RotorSlotShape v) {
    Form::Select(std::string(kRotorSlotShapes[static_cast<int>(v)].option));
  }
  using Form::Select;

  static constexpr int kPageRated = 0;      // "&1额定数据与技术要求"
  static constexpr int kPageMain = 1;       // "&2重要元素"
  static constexpr int kPageSlots = 2;      // "&3槽形尺寸"
};

}  // namespace veltrano
