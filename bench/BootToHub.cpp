#include <benchmark/benchmark.h>

#include "bench/support/GameProcess.h"

namespace {

// Enough fixed frames for a hub player's boot to reach hub play.
constexpr int kFramesToHub = 12;

// The game's CPU time (user and system), not wall time: loopback waits are not work.
void BM_BootToHub(benchmark::State& state) {
    for (auto _ : state) {
        const bench::MeasuredRun run = bench::RunStepped(kFramesToHub);
        if (!run.Completed() || !run.InHubPlay()) {
            state.SkipWithError("the run did not reach hub play");
            break;
        }
        state.SetIterationTime(run.cpuSeconds);
    }
}
BENCHMARK(BM_BootToHub)->UseManualTime()->Unit(benchmark::kMillisecond);

// A start that ends after its first frame: what the process costs before any play.
void BM_OneFrameFromHubSave(benchmark::State& state) {
    for (auto _ : state) {
        const bench::MeasuredRun run = bench::RunStepped(1);
        if (!run.Completed() || run.SummaryFrames() != 1) {
            state.SkipWithError("the game did not start and run its frame");
            break;
        }
        state.SetIterationTime(run.cpuSeconds);
    }
}
BENCHMARK(BM_OneFrameFromHubSave)->UseManualTime()->Unit(benchmark::kMillisecond);

// A long hub run: the CPU time per frame of the frames between two run lengths, so a cost that
// grows over the run shows as a later span dearer than an earlier one.
void BM_HubFramesSpan(benchmark::State& state) {
    const auto first = static_cast<int>(state.range(0));
    const auto last = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const bench::MeasuredRun shorter = bench::RunStepped(first);
        const bench::MeasuredRun longer = bench::RunStepped(last);
        if (!shorter.Completed() || !longer.Completed() || !shorter.InHubPlay() ||
            !longer.InHubPlay()) {
            state.SkipWithError("a run did not stay in hub play");
            break;
        }
        // Two separate runs: on a loaded machine their noise can outweigh the span between them.
        if (longer.cpuSeconds <= shorter.cpuSeconds) {
            state.SkipWithError("the longer run took no more CPU than the shorter one");
            break;
        }
        state.SetIterationTime((longer.cpuSeconds - shorter.cpuSeconds) / (last - first));
    }
}
BENCHMARK(BM_HubFramesSpan)
    ->Args({1'000, 101'000})
    ->Args({901'000, 1'001'000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
