// The reports of a running point: the no-load and the rated-point searches end with them, so
// one block describes either point.
//
// Each clears its page's result panel, prints the point there, appends a shorter block to the
// page's block file (lost when the file is not open) and disables some of the page's buttons.
// Figures are cut, not rounded (model/report_figures.h).
#pragma once
#include "model/context.h"

namespace veltrano {

// The running point of the main winding alone as the model left it: clears the main page's
// result panel and prints the point with the design hints there, appends the point to
// danxing.tmp, and disables the main page's maximum button.
void PrintStartMotorPoint(DesignContext& ctx);

// The running point of both windings as the model left it: clears the auxiliary page's result
// panel and prints the point there with the winding and rotor currents, appends it (without
// the rotor currents) to fu.tmp, and disables the auxiliary page's maximum and starting
// buttons.
void PrintTwoWindingPoint(DesignContext& ctx);

}  // namespace veltrano
