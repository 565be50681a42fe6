// The option groups whose choice a design record stores as a code.
#pragma once
#include <span>
#include <string_view>

#include "model/winding_input.h"

namespace veltrano {

// The options of a coded group of the wizard or the winding window, in the order of their codes
// (code = position + 1); empty for any other name.
inline std::span<const EnumOption> CodedGroupOptions(std::string_view group) {
  if (group == kGroupMotorType) return kMotorTypes;
  if (group == kGroupInsulationClass) return kInsulationClasses;
  if (group == kGroupCooling) return kCoolingModes;
  if (group == kGroupMarketStandard) return kMarketStandards;
  if (group == kGroupStatorSlotShape) return kStatorSlotShapes;
  if (group == kGroupRotorSlotShape) return kRotorSlotShapes;
  if (group == kGroupRatedPointBasis) return kRatedPointBases;
  if (group == kGroupWindingType) return kWindingTypes;
  return {};
}

}  // namespace veltrano
