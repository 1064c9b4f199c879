#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/GameProcess.h"

namespace {

using bench::ChildrenCpuSeconds;
using bench::NewHubSave;
using bench::RunGame;

// Enough fixed frames for a hub player's boot to reach hub play.
constexpr int kFramesToHub = 12;

// The game's CPU time (user and system), not wall time: loopback waits are not work.
void BM_BootToHub(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path save = NewHubSave();
        const double before = ChildrenCpuSeconds();
        const std::string output = RunGame(save, kFramesToHub);
        state.SetIterationTime(ChildrenCpuSeconds() - before);
        std::filesystem::remove_all(save);
        if (output.find("state: HarvestingState") == std::string::npos) {
            state.SkipWithError("the run did not reach HarvestingState");
        }
    }
}
BENCHMARK(BM_BootToHub)->UseManualTime()->Unit(benchmark::kMillisecond);

// A start that ends after its first frame: what the process costs before any play.
void BM_OneFrameFromHubSave(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path save = NewHubSave();
        const double before = ChildrenCpuSeconds();
        RunGame(save, 1);
        state.SetIterationTime(ChildrenCpuSeconds() - before);
        std::filesystem::remove_all(save);
    }
}
BENCHMARK(BM_OneFrameFromHubSave)->UseManualTime()->Unit(benchmark::kMillisecond);

// A long hub run: the CPU time per frame of the frames between two run lengths, so a cost that
// grows over the run shows as a later span dearer than an earlier one.
void BM_HubFramesSpan(benchmark::State& state) {
    const auto first = static_cast<int>(state.range(0));
    const auto last = static_cast<int>(state.range(1));
    auto runCpu = [](int frames) {
        const std::filesystem::path save = NewHubSave();
        const double before = ChildrenCpuSeconds();
        const std::string output = RunGame(save, frames);
        const double spent = ChildrenCpuSeconds() - before;
        std::filesystem::remove_all(save);
        return output.find("scene CampHub, state HarvestingState") == std::string::npos ? -1.0
                                                                                        : spent;
    };
    for (auto _ : state) {
        const double shorter = runCpu(first);
        const double longer = runCpu(last);
        if (shorter < 0 || longer < 0) {
            state.SkipWithError("a run did not stay in hub play");
            break;
        }
        state.SetIterationTime((longer - shorter) / (last - first));
    }
}
BENCHMARK(BM_HubFramesSpan)
    ->Args({1'000, 101'000})
    ->Args({901'000, 1'001'000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
