// What a search says when it found nothing and some of its candidates failed in their magnetic
// circuit (a bore far too small for its stator, say): such a candidate is passed over silently,
// so without this line the user would only read that the limits were not met.
#pragma once
#include "model/report_figures.h"

namespace veltrano {

// An empty line and one line, "    有 N 个方案的磁路计算出错，很有可能输入的数据不合理，请检查输入
// 数据。", printed through `out` when `failed` is above 0 (nothing otherwise).
void PrintCircuitFailures(const PrintSink& out, int failed);

}  // namespace veltrano
