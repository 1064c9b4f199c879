#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/GameProcess.h"

namespace {

// The hub's frames past the boot: a run's CPU less the CPU of a run that stops at hub play,
// over the frames between. Both sides run the same process on the same save.
constexpr int kBootFrames = 12;
constexpr double kRealTimeSeconds = 10.0;

double BootCpu() {
    const std::filesystem::path save = bench::NewHubSave();
    const double before = bench::ChildrenCpuSeconds();
    bench::RunGame(save, kBootFrames);
    const double spent = bench::ChildrenCpuSeconds() - before;
    std::filesystem::remove_all(save);
    return spent;
}

bool InHubPlay(const std::string& output) {
    return output.find("scene CampHub, state HarvestingState") != std::string::npos;
}

// CPU per hub frame with the frames stepped back to back.
void BM_HubFrameStepped(benchmark::State& state) {
    const int frames = static_cast<int>(kRealTimeSeconds * 60);
    for (auto _ : state) {
        const double boot = BootCpu();
        const std::filesystem::path save = bench::NewHubSave();
        const double before = bench::ChildrenCpuSeconds();
        const std::string output = bench::RunGame(save, frames);
        const double spent = bench::ChildrenCpuSeconds() - before;
        std::filesystem::remove_all(save);
        if (!InHubPlay(output)) {
            state.SkipWithError("the stepped run did not stay in hub play");
            break;
        }
        state.SetIterationTime((spent - boot) / (frames - kBootFrames));
    }
}
BENCHMARK(BM_HubFrameStepped)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// CPU per hub frame at the real-time pace of 60 frames a second, the same frames' work.
void BM_HubFrameRealTime(benchmark::State& state) {
    for (auto _ : state) {
        const double boot = BootCpu();
        const std::filesystem::path save = bench::NewHubSave();
        const double before = bench::ChildrenCpuSeconds();
        const std::string output = bench::RunGameRealTime(save, kRealTimeSeconds);
        const double spent = bench::ChildrenCpuSeconds() - before;
        std::filesystem::remove_all(save);
        const long long frames = bench::SummaryFrames(output);
        if (!InHubPlay(output) || frames <= kBootFrames) {
            state.SkipWithError("the real-time run did not stay in hub play");
            break;
        }
        state.SetIterationTime((spent - boot) / static_cast<double>(frames - kBootFrames));
    }
}
BENCHMARK(BM_HubFrameRealTime)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
