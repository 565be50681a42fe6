// The lowest-copper optimisation and the quick design on the reference motors, each a whole run
// from the button's click (the pre-checks, the sweep of tooth flux densities with its candidate
// evaluations, the result block and the end of the run) with a host whose yield does nothing but
// count. The motor is loaded as after a program start, its winding window on page 0; every
// iteration starts from that design state. The counter "yields" counts the event-loop passes a
// run asks for.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/forms/forms.h"
#include "engine/run/run_buttons.h"
#include "noop_host.h"
#include "timed_runs.h"
#include "reference_motor.h"
#include "temp_dir.h"

namespace {

using veltrano::bench::CountingHost;

void RunButton(benchmark::State& state, const char* design, void (*button)(veltrano::DesignContext&)) {
  CountingHost host;
  // the wizard's creation deletes the block files of the folder it works in: a folder of its own
  const veltrano::test::TempDir dir;
  veltrano::DesignContext ctx(host, dir.path());
  const std::string error = veltrano::test::LoadReferenceMotor(ctx, design, false);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  veltrano::EnsureWindingInput(ctx).ChoosePage(veltrano::WindingInput::kPageAuto);
  veltrano::bench::TimeRunsFromOneState(state, ctx, host, [&] {
    button(ctx);
    benchmark::DoNotOptimize(ctx.state.GcuBest);
  });
}

void Optimise(benchmark::State& state, const char* design) {
  RunButton(state, design, &veltrano::OptimisationClicked);
}
void Quick(benchmark::State& state, const char* design) {
  RunButton(state, design, &veltrano::QuickDesignClicked);
}

}  // namespace

BENCHMARK_CAPTURE(Optimise, yc_4p_750w_na, "yc-4p-750w-na")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimise, yu_4p_180w_eu, "yu-4p-180w-eu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimise, yu_2p_370w_kr, "yu-2p-370w-kr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimise, yy_4p_250w_cn, "yy-4p-250w-cn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimise, yl_4p_550w_cn, "yl-4p-550w-cn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quick, yc_4p_750w_na, "yc-4p-750w-na")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quick, yu_4p_180w_eu, "yu-4p-180w-eu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quick, yu_2p_370w_kr, "yu-2p-370w-kr")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quick, yy_4p_250w_cn, "yy-4p-250w-cn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quick, yl_4p_550w_cn, "yl-4p-550w-cn")->Unit(benchmark::kMillisecond);
