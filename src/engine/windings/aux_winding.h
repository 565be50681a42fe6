// The auxiliary (starting or capacitor) winding as it stands.
//
// The auxiliary winding is a concentric winding like the main one, displaced by half a pole
// pitch: its coil of half-span y lies in the slots of the main coil of half-span S1/p/2 - y.
// CheckAuxWinding reads its wire and coil turns, forms the effective turns and the effective
// turns ratio `a` to the main winding, the mean span, the mean half-turn length, the
// resistance, the copper masses and how many of its conductors still fit each slot beside the
// main conductors, and puts the capacitor of its branch into the circuit.
//
// The current page of the winding window is the run mode: on page 0 ("自动设计") the check
// takes the coil turns from `NaCoil` as the caller left them and leaves the capacitor alone.
// It needs a checked main winding (`Wm`, `NmCoil`, `Dm`, `Gmcu`). The check ends at its first
// arithmetic failure with what it has computed so far; the caller goes on.
#pragma once
#include "model/context.h"

namespace veltrano {

// Button "校算(&T)" of the auxiliary page (followed there by the auxiliary block), and every
// auxiliary design, point search and automatic run after it has set the auxiliary turns. The
// wire comes from the box `TxtDa`; a box without a positive number gives a default by motor
// type.
void CheckAuxWinding(DesignContext& ctx);

// The same check for a candidate of the capacitor-run auxiliary search: the wire is `da` (mm)
// as given, not the box.
void CheckAuxWindingWithWire(DesignContext& ctx, Single da);

}  // namespace veltrano
