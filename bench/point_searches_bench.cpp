// The point searches on a reference motor, as the quick design runs them (page 0 of the winding
// window, no question asked): the maximum points, the no-load point and the rated point, on the
// main winding alone (the 750 W capacitor-start motor) and on both windings (the 550 W two-value
// motor with the auxiliary winding of its file). Each iteration is one whole search with its
// model evaluations, its runs of the magnetic circuit and its report; a host whose yield does
// nothing, and the block files closed, so that only the calculation and the panel are measured.
#include <benchmark/benchmark.h>

#include "noop_host.h"

#include <string>
#include <type_traits>

#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/rated_point.h"
#include "reference_motor.h"
#include "temp_dir.h"

namespace {

using veltrano::DesignContext;
using veltrano::WindingInput;
using veltrano::bench::NoOpHost;

// The reference motor with its main winding checked and, for `twoWindings`, the auxiliary
// winding of its file checked on the auxiliary page; back on page 0, one maximum run made (the
// rated point needs it), every block file closed.
std::string Prepare(DesignContext& ctx, const std::string& name, bool twoWindings) {
  if (std::string error = veltrano::test::PrepareReferenceMotor(ctx, name); !error.empty())
    return error;
  if (twoWindings) {
    ctx.winding->ChoosePage(WindingInput::kPageAux);
    ctx.winding->Click(veltrano::WindingControl("CheckAux"));
    if (ctx.state.Na <= 0) return name + ": the auxiliary winding check refused the winding";
  }
  ctx.winding->ChoosePage(WindingInput::kPageAuto);
  if (twoWindings) {
    veltrano::CalcTwoWindingMaximumPoints(ctx);
  } else {
    veltrano::CalcMainMaximumPoints(ctx);
  }
  ctx.sheet.CloseAll();
  return {};
}

template <class Search>
void RunSearch(benchmark::State& state, const char* motor, bool twoWindings, Search search) {
  NoOpHost host;
  const veltrano::test::TempDir dir;
  DesignContext ctx(host, dir.path());
  if (const std::string error = Prepare(ctx, motor, twoWindings); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    if constexpr (std::is_void_v<decltype(search(ctx))>) {
      search(ctx);
    } else {
      benchmark::DoNotOptimize(search(ctx));  // the no-load searches report how they ended
    }
    benchmark::DoNotOptimize(ctx.state.Slip);
    benchmark::DoNotOptimize(ctx.state.Slipc);
    // the maximum block appends to its panel: keep the panel from growing over the iterations
    ctx.mainPanel.Clear();
    ctx.auxPanel.Clear();
  }
}

constexpr const char* kStartMotor = "yc-4p-750w-na";
constexpr const char* kTwoValueMotor = "yl-4p-550w-cn";

void BM_MainMaximumPoints(benchmark::State& s) {
  RunSearch(s, kStartMotor, false, veltrano::CalcMainMaximumPoints);
}
void BM_MainNoLoadPoint(benchmark::State& s) {
  RunSearch(s, kStartMotor, false, veltrano::CalcMainNoLoadPoint);
}
void BM_MainRatedPoint(benchmark::State& s) {
  RunSearch(s, kStartMotor, false, veltrano::CalcMainRatedPoint);
}
void BM_TwoWindingMaximumPoints(benchmark::State& s) {
  RunSearch(s, kTwoValueMotor, true, veltrano::CalcTwoWindingMaximumPoints);
}
void BM_TwoWindingNoLoadPoint(benchmark::State& s) {
  RunSearch(s, kTwoValueMotor, true, veltrano::CalcTwoWindingNoLoadPoint);
}
void BM_TwoWindingRatedPoint(benchmark::State& s) {
  RunSearch(s, kTwoValueMotor, true, veltrano::CalcTwoWindingRatedPoint);
}

}  // namespace

BENCHMARK(BM_MainMaximumPoints);
BENCHMARK(BM_MainNoLoadPoint);
BENCHMARK(BM_MainRatedPoint);
BENCHMARK(BM_TwoWindingMaximumPoints);
BENCHMARK(BM_TwoWindingNoLoadPoint);
BENCHMARK(BM_TwoWindingRatedPoint);
