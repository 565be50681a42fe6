// The option groups whose choice a design record stores as a code.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "model/numbers.h"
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

// The code that a stored text gives in a group of `count` options: its number (ReadBox) when that
// is a whole number from 1 to `count` (" 2" and "2" alike), otherwise 0: no number, a fraction,
// or a number outside the group however large ("1e30", "-99999999999"). The number is compared
// before it becomes an integer, so no value is out of range for the conversion.
inline int CodeInGroup(std::string_view text, std::size_t count) {
  const Double value = ReadBoxNumber(text);
  for (std::size_t code = 1; code <= count; ++code)
    if (value == static_cast<Double>(code)) return static_cast<int>(code);
  return 0;
}

}  // namespace veltrano
