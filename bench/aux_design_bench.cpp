// The automatic auxiliary designs on the reference motors, each a whole search from its
// pre-checks to its result or advice block: capacitor-start on the 750 W motor, resistance-start
// on the 180 W motor, capacitor-run on the 250 W motor and two-value on the 550 W motor, all
// unattended (page 0), with a host whose yield does nothing but count. Every iteration starts
// from the design state the preparation left (the capacitor-run search changes the turn
// fractions and the magnetic circuit it starts from). The counter "yields" counts the event-loop
// passes one search asks for: one per candidate and one per locked-rotor point in the start-type
// searches, two per candidate and one per model evaluation of its no-load searches in the
// capacitor-run search.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/searches/aux_design.h"
#include "noop_host.h"
#include "timed_runs.h"
#include "reference_motor.h"
#include "temp_dir.h"

namespace {

using veltrano::bench::CountingHost;

void RunDesign(benchmark::State& state, const char* design) {
  CountingHost host;
  // the wizard's creation deletes the block files of the folder it works in: a folder of its own
  const veltrano::test::TempDir dir;
  veltrano::DesignContext ctx(host, dir.path());
  const std::string error = veltrano::test::PrepareAuxDesign(ctx, design);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  veltrano::bench::TimeRunsFromOneState(state, ctx, host, [&] {
    const veltrano::AuxDesignChoice choice = veltrano::test::RoadAuxDesign(ctx);
    benchmark::DoNotOptimize(choice);
  });
}

void BM_CapStartDesign_YC(benchmark::State& state) { RunDesign(state, "yc-4p-750w-na"); }
void BM_ResistanceStartDesign_YU(benchmark::State& state) { RunDesign(state, "yu-4p-180w-eu"); }
void BM_CapRunDesign_YY(benchmark::State& state) { RunDesign(state, "yy-4p-250w-cn"); }
void BM_CapRunDesign_YL(benchmark::State& state) { RunDesign(state, "yl-4p-550w-cn"); }

}  // namespace

BENCHMARK(BM_CapStartDesign_YC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResistanceStartDesign_YU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapRunDesign_YY)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapRunDesign_YL)->Unit(benchmark::kMillisecond);
