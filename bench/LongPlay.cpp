#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Resident.h"
#include "bench/support/GameProcess.h"
#include "engine/core/Log.h"
#include "engine/playback/InputScript.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace {

using bench::ResidentMb;

constexpr float kFrame = 1.0F / 60.0F;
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

// The shipped game from a hub save, offline, stepped frame by frame in this process.
class HubRun {
public:
    explicit HubRun(const std::string& script)
        : save_(bench::NewHubSave()), input_(engine::InputScript::Parse(script, "harvest loop")) {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        session_ = std::make_unique<game::GameSession>(game::ShippedSessionOptions(save_));
        afterFrame_ = engine::ScopedSubscription(session_->Loop().EndOfFrame, [this] {
            (void)input_.FeedAfterFrame(session_->Loop().FramesStepped(), session_->World());
        });
        session_->Start();
    }
    ~HubRun() {
        afterFrame_.Reset();
        session_.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(save_);
    }

    bool InHub() { return session_->ActiveStateName() == "HarvestingState"; }
    // The sound plays and stops the library holds now.
    double SoundRecordsHeld() {
        return static_cast<double>(session_->Host().SoundLibrary().Records().size());
    }
    void Step(long long frames) {
        for (long long i = 0; i < frames; ++i) {
            session_->StepFrame(kFrame);
        }
    }

private:
    std::filesystem::path save_;
    engine::InputScript input_;
    std::unique_ptr<game::GameSession> session_;
    engine::ScopedSubscription afterFrame_;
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
        HubRun run({});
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
