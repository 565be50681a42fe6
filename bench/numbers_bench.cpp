// Reading box texts and writing print forms: done for every field of every run.
#include <benchmark/benchmark.h>

#include "model/numbers.h"

static void BM_ReadNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veltrano::ReadNumber(" 12.5E-1x"));
}
BENCHMARK(BM_ReadNumber);

static void BM_PrintFormSingle(benchmark::State& state) {
  float v = 0.0253f;
  for (auto _ : state) benchmark::DoNotOptimize(veltrano::PrintForm(v));
}
BENCHMARK(BM_PrintFormSingle);
