// The main (running) winding: a concentric winding with a set of nested coils of different
// spans per pole.
//
// DesignMainWinding chooses the stator-tooth flux density, derives the flux per pole and the
// effective turns the supply voltage needs, spreads them over the coils by the winding type,
// writes the coil turns and a wire size into the winding window and then checks the result.
// CheckMainWinding reads the wire and the coil turns back, forms the effective and total turns,
// the mean span, the mean half-turn length, the slot-leakage factor and the resistance, runs the
// magnetic circuit and prints the main-winding block. ShowSlotFillHint tells in the tool tip of
// every coil box how many conductors of the current wire fit a slot.
//
// The current page of the winding window is the run mode: on page 0 ("自动设计") the design
// picks the flux density itself and the check takes the coil turns from `NmCoil`.
#pragma once
#include "model/context.h"

namespace veltrano {

// Button "设计(&S)" of the main page, and the quick automatic design.
void DesignMainWinding(DesignContext& ctx);

// Button "校算(&T)" of the main page, opening the auxiliary page before a main winding exists,
// the automatic designs and the end of DesignMainWinding.
void CheckMainWinding(DesignContext& ctx);

// Change behaviour of the wire-diameter and slot-fill boxes and of the winding-type options.
void ShowSlotFillHint(DesignContext& ctx);

}  // namespace veltrano
