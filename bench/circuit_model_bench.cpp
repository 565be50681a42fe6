// The equivalent-circuit evaluations: the point searches, the curves and the optimisation call
// them for every slip and every candidate winding, millions of times in one optimisation.
#include <benchmark/benchmark.h>

#include "noop_host.h"
#include "worked_model_point.h"

#include "engine/performance/circuit_model.h"

namespace {

using veltrano::bench::NoOpHost;

// Slips swept as a curve does, so that no two calls in a row see the same input.
constexpr int kSlips = 200;
float SlipAt(int k) { return 0.005f + 0.004975f * static_cast<float>(k); }

// One model evaluation per iteration: `calc` at the next slip of the sweep written to `slip`,
// its torque `torque` kept.
void SweepSlips(benchmark::State& state, veltrano::CalcOutcome (*calc)(veltrano::DesignContext&),
                veltrano::Single veltrano::DesignState::*slip,
                veltrano::Single veltrano::DesignState::*torque) {
  NoOpHost host;
  veltrano::DesignContext ctx(host);
  veltrano::test::LoadWorkedModelPoint(ctx.state);  // a 250 W capacitor-run motor
  int k = 0;
  for (auto _ : state) {
    ctx.state.*slip = SlipAt(k);
    k = (k + 1) % kSlips;
    benchmark::DoNotOptimize(calc(ctx));
    benchmark::DoNotOptimize(ctx.state.*torque);
  }
}

void BM_CalcMainWindingPoint(benchmark::State& state) {
  SweepSlips(state, veltrano::CalcMainWindingPoint, &veltrano::DesignState::Slip,
             &veltrano::DesignState::T);
}
BENCHMARK(BM_CalcMainWindingPoint);

void BM_CalcTwoWindingPoint(benchmark::State& state) {
  SweepSlips(state, veltrano::CalcTwoWindingPoint, &veltrano::DesignState::Slipc,
             &veltrano::DesignState::Tc);
}
BENCHMARK(BM_CalcTwoWindingPoint);

}  // namespace
