#include <benchmark/benchmark.h>

namespace {

// Two benchmarks of one program whose counters differ, as the long-play and legacy-login
// programs' do: the first reports none, the second one of its own.
void BM_WithoutCounters(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.iterations());
    }
}
BENCHMARK(BM_WithoutCounters)->Iterations(1);

void BM_WithACounter(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.iterations());
    }
    state.counters["held_mb"] = 1;
}
BENCHMARK(BM_WithACounter)->Iterations(1);

}  // namespace
