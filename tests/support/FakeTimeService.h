/*
 * Answers time queries from three public fields, so a test steers the clock by assigning them,
 * with nothing advancing on its own. Both the current time and the cached server time are read
 * from `now`, so the two cannot drift apart. The reset and countdown queries ignore their
 * arguments and give fixed answers: zero, false or `now`. The events are raised by the test
 * through the fields, since no method here raises them.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/contracts/config/ITimeService.h"

namespace test_support {

// A game clock standing at `now`, whose server time and connection the test sets; the reset
// arithmetic is not faked (tests of it use the real service).
class FakeTimeService : public game::ITimeService {
public:
    bool ServerTimeReceived() const override { return serverTimeReceived; }
    // Does not look at `serverTimeReceived`: with that flag false this still answers `now`, so
    // callers have to ask ServerTimeReceived themselves.
    std::int64_t CachedServerTime() const override { return now.ToUnixSeconds(); }
    bool GameIsPaused() const override { return false; }
    engine::TimeSpan DebugTime() const override { return {}; }
    void SetDebugTime(engine::TimeSpan) override {}
    engine::Event<bool>& OnGamePausedChanged() override { return pausedChanged; }
    engine::Event<>& OnConnectionStateRefresh() override { return connectionRefresh; }
    engine::DateTime Now() override { return now; }
    bool HasConnection() const override { return hasConnection; }
    engine::TimeSpan GetTimeUntilReset(int, engine::DateTime) override { return {}; }
    bool ResetTimeReached(std::int64_t, int) override { return false; }
    engine::TimeSpan GetRemainingTimeAfter(engine::DateTime, int) override { return {}; }
    // The callback is dropped, here and in ResumeGame, so work a caller hangs on it does not run,
    // and GameIsPaused stays false afterwards.
    void PauseGame(float, std::function<void()>) override {}
    void ResumeGame(float, std::function<void()>) override {}
    void ForceTryCacheTime() override {}
    double GetSecondsLeft(engine::DateTime, int) override { return 0.0; }
    engine::TimeSpan GetRemainingTimeAfter(engine::DateTime, int, engine::DateTime) override {
        return {};
    }
    int TimePassedSince(std::int64_t) override { return 0; }
    bool DailyResetTimeReached(std::int64_t) override { return false; }
    bool WeeklyResetTimeReached(std::int64_t) override { return false; }
    bool ResetTimeReachedV2(std::int64_t, int) override { return false; }
    engine::TimeSpan GetTimeUntilResetV2(int) override { return {}; }
    bool IsInDayOfWeekRange(engine::DateTime, engine::DayOfWeek, int, int, engine::DayOfWeek, int,
                            int) override {
        return false;
    }
    // Whatever weekday is asked for, the answer is the present moment, so a wait computed up to it
    // is zero.
    engine::DateTime GetClosestDayOfWeek(engine::DateTime, engine::DayOfWeek, int, int) override {
        return now;
    }
    engine::DateTime GetNextTimeForDay(engine::DateTime, engine::DayOfWeek, int, int) override {
        return now;
    }

    bool serverTimeReceived = true;
    bool hasConnection = true;
    engine::DateTime now = engine::DateTime::FromUnixSeconds(1'700'000'000);
    engine::Event<bool> pausedChanged;
    engine::Event<> connectionRefresh;
};

}  // namespace test_support
