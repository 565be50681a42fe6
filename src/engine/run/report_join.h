// The join of the calculation sheet behind "设计计算单(&D)", also run at the end of the quick
// automatic design.
#pragma once
#include <vector>

#include "model/context.h"

namespace veltrano {

// The frame puts the sheet's blocks and the curve picture into the report pane (through the
// host, which also minimises the winding window); then the winding window's start and
// running-performance controls are disabled until a calculation enables them again, and both
// result panels are emptied (lines, drawing and picture).
void JoinSheetIntoReport(DesignContext& ctx);

// The block files a join puts into the report pane, in their order: data.tmp, zhu.tmp and
// fu.tmp, and for the sheet of a start-type motor danxing.tmp (the wizard's motor type; YY, the
// wizard's default, while it does not exist).
std::vector<const char*> JoinedBlockFiles(const DesignContext& ctx, ReportJoin join);

}  // namespace veltrano
