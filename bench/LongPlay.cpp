#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/Resident.h"
#include "bench/support/SteppedHub.h"
#include "flow/composition/GameSession.h"

namespace {

using bench::ResidentMb;

constexpr long long kFramesToHub = 600;

// A walk into the camp's first wood pile and back, then down to the scrap car the tool is too
// weak for and back, over and over: swings, hits, sounds and refusals all through the run.
std::string HarvestLoop(long long frames) {
    constexpr long long kCycle = 1300;
    std::string script;
    for (long long at = kFramesToHub; at + kCycle < frames; at += kCycle) {
        auto leg = [&](long long from, long long to, const char* stick) {
            script += std::to_string(at + from) + "-" + std::to_string(at + to) + " stick " +
                      stick + "\n";
        };
        leg(0, 180, "0.5547 0.8321");
        leg(360, 540, "-0.5547 -0.8321");
        leg(600, 880, "0.28 -0.96");
        leg(960, 1240, "-0.28 0.96");
    }
    return script;
}

// The hub run, and the sound plays and stops the library holds now.
class HubRun : public bench::SteppedHub {
public:
    using SteppedHub::SteppedHub;
    double SoundRecordsHeld() {
        return static_cast<double>(Session().Host().SoundLibrary().Records().size());
    }
};

// Resident memory over 200,000 frames of hub play, with the harvest loop (range 1) or idle
// (range 0): the MB at frame 20,000 and at the end, and what was added between them.
void BM_HubPlayMemory(benchmark::State& state) {
    constexpr long long kFrames = 200'000;
    constexpr long long kMark = 20'000;
    const bool harvesting = state.range(0) == 1;
    for (auto _ : state) {
        HubRun run(harvesting ? HarvestLoop(kFrames) : std::string());
        run.Step(kMark);
        if (!run.InHub()) {
            state.SkipWithError("the run is not in hub play");
            return;
        }
        const double atMark = ResidentMb();
        run.Step(kFrames - kMark);
        const double atEnd = ResidentMb();
        state.counters["rss_mb_at_20k"] = atMark;
        state.counters["rss_mb_at_200k"] = atEnd;
        state.counters["rss_mb_added"] = atEnd - atMark;
        state.counters["sound_records_held"] = run.SoundRecordsHeld();
    }
}
BENCHMARK(BM_HubPlayMemory)
    ->ArgName("harvesting")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The wall time of a hub frame over 1,000,000 frames of idle play, per window of 100,000: the
// first window's and the last's, in microseconds per frame.
void BM_HubFrameCostOverAMillionFrames(benchmark::State& state) {
    constexpr long long kWindow = 100'000;
    constexpr int kWindows = 10;
    for (auto _ : state) {
        HubRun run;
        run.Step(kFramesToHub);
        double first = 0.0;
        double last = 0.0;
        for (int window = 0; window < kWindows; ++window) {
            const auto start = std::chrono::steady_clock::now();
            run.Step(kWindow);
            const double perFrame =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count() /
                static_cast<double>(kWindow);
            (window == 0 ? first : last) = perFrame;
            state.counters["us_per_frame_window_" + std::to_string(window)] = perFrame;
        }
        if (!run.InHub()) {
            state.SkipWithError("the run left hub play");
            return;
        }
        state.counters["us_per_frame_first"] = first;
        state.counters["us_per_frame_last"] = last;
    }
}
BENCHMARK(BM_HubFrameCostOverAMillionFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
