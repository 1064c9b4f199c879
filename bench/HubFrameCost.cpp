#include <benchmark/benchmark.h>

#include "bench/support/GameProcess.h"

namespace {

// The hub's frames past the boot: a run's CPU less the CPU of a run that stops at hub play,
// over the frames between. Both sides run the same process on the same kind of save.
constexpr int kBootFrames = 12;
constexpr double kRealTimeSeconds = 10.0;

// CPU per hub frame of a run, or a negative number when it did not stay in hub play.
double PerHubFrame(const bench::MeasuredRun& run, long long frames) {
    const bench::MeasuredRun boot = bench::RunStepped(kBootFrames);
    if (!boot.Completed() || !run.Completed() || !run.InHubPlay() || frames <= kBootFrames) {
        return -1.0;
    }
    return (run.cpuSeconds - boot.cpuSeconds) / static_cast<double>(frames - kBootFrames);
}

// CPU per hub frame of stepped runs.
void SteppedHubFrames(benchmark::State& state, bench::Pacing pacing) {
    const int frames = static_cast<int>(kRealTimeSeconds * 60);
    for (auto _ : state) {
        const double perFrame = PerHubFrame(bench::RunStepped(frames, pacing), frames);
        if (perFrame < 0.0) {
            state.SkipWithError("the stepped run did not stay in hub play");
            break;
        }
        state.SetIterationTime(perFrame);
    }
}

// Frames back to back on a warm core: what the frame's work costs at best.
void BM_HubFrameStepped(benchmark::State& state) {
    SteppedHubFrames(state, bench::Pacing::BackToBack);
}
BENCHMARK(BM_HubFrameStepped)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each frame sleeping out the rest of its 1/60 s as the real-time run does, so its caches go as
// cold: the real-time frame against this one is the driver's own cost.
void BM_HubFrameSteppedPaced(benchmark::State& state) {
    SteppedHubFrames(state, bench::Pacing::RealTime);
}
BENCHMARK(BM_HubFrameSteppedPaced)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// CPU per hub frame at the real-time pace of 60 frames a second, the same frames' work.
void BM_HubFrameRealTime(benchmark::State& state) {
    for (auto _ : state) {
        const bench::MeasuredRun run = bench::RunRealTime(kRealTimeSeconds);
        const double perFrame = PerHubFrame(run, run.SummaryFrames());
        if (perFrame < 0.0) {
            state.SkipWithError("the real-time run did not stay in hub play");
            break;
        }
        state.SetIterationTime(perFrame);
    }
}
BENCHMARK(BM_HubFrameRealTime)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
