// The reports of a running point: the no-load and the rated-point searches end with them, so
// one block describes either point.
//
// Each clears its page's result panel, prints the point there, appends a shorter block to the
// page's block file (lost when the file is not open) and disables some of the page's buttons.
// Figures are cut, not rounded (model/report_figures.h).
#pragma once
#include "model/context.h"

namespace veltrano {

// Figures that no motor can have: a power factor above 1, or an efficiency above 100 % (a
// fraction above 1), each as the blocks print it (cut to three decimals). The equivalent circuit
// of the main winding alone gives them when the winding's resistance dwarfs its reactances (a
// wire far too thin, or a supply frequency far too low): the circuit is then nearly resistive,
// and the iron-loss current, which the line current includes, is charged with copper loss in
// the winding besides the iron loss itself, so the input power outgrows voltage times current.
bool ImpossibleFigures(Single cosPhi, Single efficiency);

// Ends the run at figures no motor can have, before its block is printed: a box under the
// program's title says why (unless a stop stands already), the stop stands (the steps after it
// end at once) and the window is restored (EndCalcRun). The next main-winding design or check
// clears the stop.
void StopAtImpossibleFigures(DesignContext& ctx);

// The running point of the main winding alone as the model left it: clears the main page's
// result panel and prints the point with the design hints there, appends the point to
// danxing.tmp, and disables the main page's maximum button; at figures no motor can have it
// stops the run instead.
void PrintStartMotorPoint(DesignContext& ctx);

// The running point of both windings as the model left it: clears the auxiliary page's result
// panel and prints the point there with the winding and rotor currents, appends it (without
// the rotor currents) to fu.tmp, and disables the auxiliary page's maximum and starting
// buttons; at figures no motor can have it stops the run instead.
void PrintTwoWindingPoint(DesignContext& ctx);

}  // namespace veltrano
