// The two run buttons of the winding window's page 0: the quick automatic design
// ("快速自动设计(&K)", Command12) and the optimisation ("开始优化计算(&S)", CmdST).
//
// Both are headless: the button's state (its caption, whether Esc presses it, the enabled
// controls, the busy pointer, the progress bar) lives in the winding form, and the window only
// mirrors it. The window's Esc key presses the button the form says it presses.
#pragma once
#include "model/context.h"

namespace veltrano {

// The quick design chain: the pre-checks of the window's limits and coil counts (the first that
// fails shows its message, sets the standing stop and restores the window); with identical
// windings the quick design with identical windings; otherwise the main design and the main
// check button's action, then by motor type the auxiliary design, the points and the curves,
// the starting performance; finally the join of the calculation sheet. A step that finds
// nothing does not end the chain.
void QuickDesignClicked(DesignContext& ctx);

// The optimisation button. While a run is under way (its caption reads kCancelCaption) a click
// is the cancel: the stop is requested, Esc no longer presses the button and the pointer is the
// arrow; the running sweep ends at its next yield and its end of run restores the rest.
// Otherwise the click starts the run: busy pointer, the run's controls disabled, Esc bound to
// the button, the cancel caption, then the optimisation to its end.
void OptimisationClicked(DesignContext& ctx);

}  // namespace veltrano
