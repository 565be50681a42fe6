// Reading box texts and printed lines, writing print forms: done for every field of every run.
#include <benchmark/benchmark.h>

#include "model/numbers.h"

static void BM_ReadNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veltrano::ReadNumber(" 12.5E-1x"));
}
BENCHMARK(BM_ReadNumber);

// A box's text by the one reading of every box, with a decimal comma and full-width digits.
static void BM_ReadBox(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veltrano::ReadBox(" １2,5E-1 "));
}
BENCHMARK(BM_ReadBox);

static void BM_PrintFormSingle(benchmark::State& state) {
  float v = 0.0253f;
  for (auto _ : state) benchmark::DoNotOptimize(veltrano::PrintForm(v));
}
BENCHMARK(BM_PrintFormSingle);
