// The main-winding results: the lines of the main page's result panel and the main-winding
// part of the calculation sheet (zhu.tmp).
#pragma once
#include "model/context.h"

namespace veltrano {

// Clears the main result panel and prints the main-winding figures into it, starts zhu.tmp
// afresh with the capacitors and losses, prices, winding type, constraints as typed and the
// main-winding parameters (the file stays open for the blocks that follow), and enables the
// main page's maximum-point button. A failure ends the printing where it happens; the lines
// already printed stay and the button is not enabled.
void PrintMainWindingResults(DesignContext& ctx);

}  // namespace veltrano
