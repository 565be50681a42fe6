// The timing loop of the benchmarks that run a whole search or button from one prepared motor.
#pragma once
#include <benchmark/benchmark.h>

#include "model/context.h"
#include "noop_host.h"

namespace veltrano::bench {

// Times `run()` once per iteration, each time from the design state that `ctx` holds when this
// is called (a search changes the state it starts from), and reports in the counter "yields" the
// event-loop passes one run asks for.
template <class Run>
void TimeRunsFromOneState(benchmark::State& state, DesignContext& ctx, CountingHost& host, Run run) {
  const DesignState start = ctx.state;
  long yields = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ctx.state = start;
    host.yields = 0;
    state.ResumeTiming();
    run();
    yields = host.yields;
  }
  state.counters["yields"] = static_cast<double>(yields);
}

}  // namespace veltrano::bench
