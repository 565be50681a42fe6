/*
 * Builds the wizard form from its tables: one control for each field row of kWizardFields, then
 * the six option groups, then the buttons and labels of kWizardControls, then tool tips, range
 * hints and the initial selections. ControlOf searches the same field table.
 */
#include "model/design_input.h"

#include <array>

namespace veltrano {

std::string DesignInput::ControlOf(std::string_view field) {
  // Linear search: the first row with the field wins, and an unknown field gives an empty string.
  for (const FieldDef& d : kWizardFields)
    if (d.field == field) return std::string(d.control);
  return {};
}

DesignInput::DesignInput() {
  for (const FieldDef& d : kWizardFields) {
    // A field row without a control gets no widget here.
    if (d.control.empty()) continue;
    Control c;
    c.name = std::string(d.control);
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.unit = std::string(d.unit);
    c.text = std::string(d.initialText);
    c.filter = d.filter;
    c.integer = d.integer;
    // The steel grade becomes a drop-down listing kSteelGrades and the two flags become check
    // boxes; every other field keeps the kind a Control starts with.
    if (d.control == WizardField("SteelGrade")) {
      c.kind = ControlKind::ComboBox;
      for (std::string_view g : kSteelGrades) c.items.emplace_back(g);
    } else if (d.control == WizardField("FlatAtSmallSlot") ||
               d.control == WizardField("Annealed")) {
      c.kind = ControlKind::CheckBox;
    }
    // These two boxes are created but start hidden.
    if (d.control == WizardField("P2n") || d.control == WizardField("KeFallback")) c.shown = false;
    Add(std::move(c));
  }
  AddOptionGroup(kGroupMotorType, kMotorTypes, kPageRated);
  AddOptionGroup(kGroupInsulationClass, kInsulationClasses, kPageRated);
  AddOptionGroup(kGroupCooling, kCoolingModes, kPageRated);
  AddOptionGroup(kGroupMarketStandard, kMarketStandards, kPageRated);
  AddOptionGroup(kGroupStatorSlotShape, kStatorSlotShapes, kPageSlots);
  AddOptionGroup(kGroupRotorSlotShape, kRotorSlotShapes, kPageSlots);
  // Added after the option groups, so these controls follow them in the form's order.
  AddControls(*this, kWizardControls);
  // Tool tips of the boxes (shown on their labels too).
  // The tips and hints that name a range or a default say what the checks apply
  // (model/value_ranges.h).
  SetToolTip(WizardField("p"), "应输入偶数");
  SetToolTip(WizardField("CosPhi"), PowerFactorTip());
  SetToolTip(WizardField("KeFallback"), EmfRatioTip());
  // Appends the range hint to the caption taken from the field table, so this must run after that
  // control was added.
  SetCaption(WizardField("KeFallback"), Get(WizardField("KeFallback")).caption + RangeHint(kEmfRatio));
  SetToolTip(WizardField("FlatAtSmallSlot"), "如果削扁方向为小槽，请打钩");
  SetToolTip(WizardField("Kfe"), StackingFactorTip());
  SetUnit(WizardField("Kfe"), RangeHint(kStackingFactor));
  SetToolTip(WizardField("TanDelta"), ZeroDefaultTip(kLossTangent, kDefaultLossTangent));
  SetUnit(WizardField("TanDelta"), RangeHint(kLossTangent));
  SetToolTip(WizardField("RhoW"), ZeroDefaultTip(kWindingResistivity, kDefaultWindingResistivity));
  SetToolTip(WizardField("RhoAl"),
             ZeroDefaultTip(kAluminiumResistivity, kDefaultAluminiumResistivity));
  // The selections the wizard shows once loaded (no behaviours are installed yet).
  Select(MotorType::YY);
  Select(InsulationClass::B);
  Select(CoolingMode::FanCooled);
  Select(MarketStandard::China);
  Select(StatorSlotShape::Pear);
  Select(RotorSlotShape::Pear);
}

}  // namespace veltrano
