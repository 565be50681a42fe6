// What a yield costs the calculations in the program: the core asks for a pass of the event
// loop before every model evaluation and every search candidate, and the Qt host answers all
// but one request in a few milliseconds with its throttle alone.
#include <benchmark/benchmark.h>

#include "platform/yield_throttle.h"

namespace {

void BM_YieldThrottleRefused(benchmark::State& state) {
  veltrano::YieldThrottle throttle(1000000);
  throttle.Passed();
  for (auto _ : state) benchmark::DoNotOptimize(throttle.Due());
}
BENCHMARK(BM_YieldThrottleRefused);

}  // namespace
