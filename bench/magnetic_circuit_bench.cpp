// One run of the magnetic circuit on the 250 W capacitor-run reference motor: the main-winding
// check and every point search run it, and the optimisation runs it in fast mode for every
// flux-density step. Measures the whole run (clearing, slot permeances, both loops with their
// curve lookups, losses, locked-rotor set, coefficients) with a host whose yield does nothing:
// with the reading of its input from the two windows, as every caller does it before a run
// (Normal, Fast), and the run alone on an input read once (NormalRunOnly, FastRunOnly).
#include <benchmark/benchmark.h>

#include "noop_host.h"

#include <string>

#include "engine/input/magnetic_circuit_input.h"
#include "reference_motor.h"
#include "temp_dir.h"

namespace {

using veltrano::bench::NoOpHost;

void RunCircuit(benchmark::State& state, bool fast, bool readEachRun) {
  NoOpHost host;
  // the wizard's creation deletes the block files of the folder it works in: a folder of its own
  const veltrano::test::TempDir dir;
  veltrano::DesignContext ctx(host, dir.path());
  // loaded through the intake, main winding designed and checked: the check's run of the
  // circuit leaves the converged factors that the fast mode starts from
  const std::string error = veltrano::test::PrepareReferenceMotor(ctx, "yy-4p-250w-cn");
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  ctx.state.Optimising = fast;
  const veltrano::MagneticCircuitInput once = veltrano::ReadMagneticCircuitInput(ctx);
  for (auto _ : state) {
    if (readEachRun) {
      benchmark::DoNotOptimize(
          veltrano::CalcMagneticCircuit(ctx, veltrano::ReadMagneticCircuitInput(ctx)));
    } else {
      benchmark::DoNotOptimize(veltrano::CalcMagneticCircuit(ctx, once));
    }
    benchmark::DoNotOptimize(ctx.state.Zk);
  }
}

void BM_MagneticCircuitNormal(benchmark::State& state) { RunCircuit(state, false, true); }
void BM_MagneticCircuitFast(benchmark::State& state) { RunCircuit(state, true, true); }
void BM_MagneticCircuitNormalRunOnly(benchmark::State& state) { RunCircuit(state, false, false); }
void BM_MagneticCircuitFastRunOnly(benchmark::State& state) { RunCircuit(state, true, false); }

}  // namespace

BENCHMARK(BM_MagneticCircuitNormal);
BENCHMARK(BM_MagneticCircuitFast);
BENCHMARK(BM_MagneticCircuitNormalRunOnly);
BENCHMARK(BM_MagneticCircuitFastRunOnly);
