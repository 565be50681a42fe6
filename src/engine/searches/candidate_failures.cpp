#include "engine/searches/candidate_failures.h"

#include <algorithm>

namespace veltrano {

void PrintCircuitFailures(const PrintSink& out, int failed) {
  if (failed <= 0) return;
  const auto count = static_cast<Integer>(std::min(failed, 32767));
  out({});
  out({"    有", Semi, count, Semi, "个方案的磁路计算出错，很有可能输入的数据不合理，请检查输入数据。"});
}

}  // namespace veltrano
