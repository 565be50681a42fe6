// The magnetic circuit's inputs as its callers read them from the two windows.
//
// The circuit itself reads no form (engine/magnetic/magnetic_circuit.h): the main check, the
// point searches, the starting calculation and the optimisation form its input here just
// before they run it, from the boxes as they read at that moment. The capacitor-run auxiliary
// design, which runs the circuit in every candidate's no-load search, forms it once before its
// candidates, as it reads its other inputs.
#pragma once
#include "engine/magnetic/magnetic_circuit.h"
#include "model/context.h"

namespace veltrano {

// The wizard's motor type, slot shapes, steel grade, fallback EMF ratio ("TxtKe"), stacking
// factor ("TxtPianYa") and cooling, and the winding window's mechanical loss ("TxtPfw"). A
// window that does not exist is created with its defaults, the wizard first (forms.h).
MagneticCircuitInput ReadMagneticCircuitInput(DesignContext& ctx);

}  // namespace veltrano
