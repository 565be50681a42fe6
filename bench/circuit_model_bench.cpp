// The equivalent-circuit evaluations: the point searches, the curves and the optimisation call
// them for every slip and every candidate winding, millions of times in one optimisation.
#include <benchmark/benchmark.h>

#include "noop_host.h"

#include "engine/circuit_model.h"

namespace {

using veltrano::bench::NoOpHost;

// A 250 W capacitor-run motor at its rated slip.
void LoadMotor(veltrano::DesignState& st) {
  st.R2Half = 3.61f;
  st.R2X = 0.08f;
  st.XmHalf = 47.5f;
  st.X2Half = 2.375f;
  st.X1 = 5;
  st.R2 = 8;
  st.Rm1 = 10;
  st.U = 220;
  st.f = 50;
  st.p = 4;
  st.PFe = 15;
  st.Ps = 5;
  st.PFeS = 20;
  st.Pfw = 10;
  st.a = 1.2f;
  st.Ra1 = 15;
  st.Rc = 10;
  st.Xc = -300;
  st.Am = 0.19635f;
  st.Aa = 0.1f;
  st.Nm = 234;
  st.Na = 300;
  st.Di1 = 7;
  st.S2 = 30;
  st.As2 = 0.3f;
  st.AR = 1.2f;
}

// Slips swept as a curve does, so that no two calls in a row see the same input.
constexpr int kSlips = 200;
float SlipAt(int k) { return 0.005f + 0.004975f * static_cast<float>(k); }

// One model evaluation per iteration: `calc` at the next slip of the sweep written to `slip`,
// its torque `torque` kept.
void SweepSlips(benchmark::State& state, void (*calc)(veltrano::DesignContext&),
                veltrano::Single veltrano::DesignState::*slip,
                veltrano::Single veltrano::DesignState::*torque) {
  NoOpHost host;
  veltrano::DesignContext ctx(host);
  LoadMotor(ctx.state);
  int k = 0;
  for (auto _ : state) {
    ctx.state.*slip = SlipAt(k);
    k = (k + 1) % kSlips;
    calc(ctx);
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
