// The auxiliary-winding results: the lines of the auxiliary page's result panel and the first
// part of fu.tmp, with the cost accounting of the active materials and the flux densities that
// open the performance part of the calculation sheet.
#pragma once
#include "model/context.h"

namespace veltrano {

// Clears the auxiliary result panel and prints the checked auxiliary winding into it; starts
// fu.tmp afresh with the auxiliary winding data, the capacitor, the costs of laminations,
// enamelled wire and rotor aluminium and the flux densities (the file stays open for the
// performance blocks that follow); resets the recorded two-winding maximum `P2maxc`; and, when
// an auxiliary winding exists (Na >= 1), enables the buttons that need a complete design.
// A line whose figures cannot be formed is left out and the block goes on.
void PrintAuxWindingResults(DesignContext& ctx);

// A cost in yuan as the sheet prints it: cut (not rounded) to three decimals. The cost is
// taken at the 15 significant digits a double carries before it is cut, so that a cost that is
// a whole number of thousandths (0.3 kg at 28 yuan/kg: 8.4) is not cut one step short by its
// binary representation (8.3999...).
Double CutCost(Double cost);

}  // namespace veltrano
