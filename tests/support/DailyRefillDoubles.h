/*
 * Supplies a clock that the test sets by hand and a runner that forwards coroutines to the
 * engine's current runner. Time moves only when the test changes it, so the time left to a reset
 * is exact, while started routines run on the real engine runner and are counted.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "config/time/ResetGrid.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "support/FakeTimeService.h"

namespace test_support {

// Reset boundaries every `days` days from the epoch, as the time service counts them.
class ResettingClock final : public FakeTimeService {
public:
    static constexpr std::int64_t kDay = 86'400;

    engine::TimeSpan GetTimeUntilReset(int days, engine::DateTime relativeTo) override {
        // `relativeTo` picks the boundary, but the time left is measured from `now`. With days =
        // 1, relativeTo = 90,000 and now = 100,000, the boundary is 172,800 and 72,800 seconds
        // remain.
        const std::int64_t boundary =
            game::ResetGrid::BoundaryAtOrAfter(0, days * kDay, relativeTo.ToUnixSeconds());
        // Turns negative once `now` has passed the boundary, and is then reported as zero: a
        // boundary of 86,400 at now = 90,000 gives -3,600, returned as 0.
        const std::int64_t left = boundary - now.ToUnixSeconds();
        return engine::TimeSpan::FromSeconds(static_cast<double>(left < 0 ? 0 : left));
    }
    void SetNow(std::int64_t seconds) { now = engine::DateTime::FromUnixSeconds(seconds); }
};

// The game's routine runner, without the scene component around it.
class CurrentRoutineRunner final : public game::ICoroutineRunner {
public:
    void Stop(const engine::RoutineHandle& routine) override {
        engine::RoutineRunner::Current().Stop(routine);
    }
    void KillRunningCoroutines() override {}
    engine::RoutineHandle StartCoroutine(engine::Routine routine, bool) override {
        ++started;
        return engine::RoutineRunner::Current().Start(std::move(routine));
    }
    // Drops the callback without running it and returns a default handle, as the other delayed
    // starts here do.
    engine::RoutineHandle Delay(float, std::function<void()>) override { return {}; }
    engine::RoutineHandle DelayScaled(float, std::function<void()>) override { return {}; }
    engine::RoutineHandle SkipFrame(std::function<void()>) override { return {}; }
    engine::RoutineHandle SkipFixedFrame(std::function<void()>) override { return {}; }
    bool IsValid() const override { return true; }
    engine::RoutineHandle WaitUntil(std::function<bool()>, std::function<void()>) override {
        return {};
    }
    int started = 0;
};

}  // namespace test_support
