// Slot leakage permeance of one stator slot and one rotor slot, and the zigzag term of the gap.
#pragma once
#include "model/context.h"

namespace veltrano {

// For the slot openings `W10e` (stator) and `W20e` (rotor, cm) that the magnetic circuit sets
// first: the specific slot permeances `LamS1`, `LamS2` and the zigzag term `LamZ` (cm). The
// slot shapes are those selected in the wizard (created when it does not exist). A term whose
// arithmetic fails (an opening of 0) stays 0, and so does the permeance of a slot whose shape
// is not selected.
void CalcSlotPermeance(DesignContext& ctx);

}  // namespace veltrano
