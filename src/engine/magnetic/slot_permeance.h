// Slot leakage permeance of one stator slot and one rotor slot, and the zigzag term of the gap.
#pragma once
#include <optional>

#include "model/context.h"
#include "model/enums.h"

namespace veltrano {

// The slot shapes of the lamination, as chosen in the wizard; none when no option of its group
// is chosen.
struct SlotShapes {
  std::optional<StatorSlotShape> stator;
  std::optional<RotorSlotShape> rotor;
};

// For the slot openings `W10e` (stator) and `W20e` (rotor, cm) that the magnetic circuit sets
// first: the specific slot permeances `LamS1`, `LamS2` and the zigzag term `LamZ` (cm) of the
// slots of `shapes`. A term whose arithmetic fails (an opening of 0) stays 0, and so does the
// permeance of a slot whose shape is not chosen.
void CalcSlotPermeance(DesignContext& ctx, const SlotShapes& shapes);

}  // namespace veltrano
