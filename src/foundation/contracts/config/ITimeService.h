/*
 * Abstract clock that callers query for the current time, reset deadlines and the pause state,
 * with no tie to an implementation. Some queries take the moment to judge from as an argument, so
 * a caller can reuse one reading across several of them; others take only a stored timestamp or a
 * day count and leave the present moment to the implementer. Changes reach listeners through the
 * two events, one of which carries a bool.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"

namespace game {

// The game's clock: server time plus real time elapsed, the live features' resets and the pause.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual bool ServerTimeReceived() const = 0;
    // A plain number with no marker for absence, so ServerTimeReceived is the separate way to ask
    // whether a server time has arrived.
    virtual std::int64_t CachedServerTime() const = 0;
    virtual bool GameIsPaused() const = 0;
    virtual engine::TimeSpan DebugTime() const = 0;
    virtual void SetDebugTime(engine::TimeSpan offset) = 0;
    virtual engine::Event<bool>& OnGamePausedChanged() = 0;
    virtual engine::Event<>& OnConnectionStateRefresh() = 0;

    // Not const, unlike the cached readers above, so code holding only a const reference to the
    // service cannot call it.
    virtual engine::DateTime Now() = 0;
    virtual bool HasConnection() const = 0;
    virtual engine::TimeSpan GetTimeUntilReset(int days, engine::DateTime relativeTo) = 0;
    virtual bool ResetTimeReached(std::int64_t lastResetTimestamp, int days) = 0;
    virtual engine::TimeSpan GetRemainingTimeAfter(engine::DateTime fromDateTime,
                                                   int resetInSeconds) = 0;
    // The callback defaults to an empty std::function; an implementer must test it before the
    // call, because invoking an empty one throws std::bad_function_call.
    virtual void PauseGame(float duration, std::function<void()> onCompleted = {}) = 0;
    virtual void ResumeGame(float duration, std::function<void()> onCompleted = {}) = 0;
    virtual void ForceTryCacheTime() = 0;
    virtual double GetSecondsLeft(engine::DateTime fromDateTime, int resetsInSeconds) = 0;
    // Overload with the present moment supplied by the caller. A class that overrides just one of
    // the two forms hides the other when called through that class's own type.
    virtual engine::TimeSpan GetRemainingTimeAfter(engine::DateTime fromDateTime,
                                                   int resetInSeconds, engine::DateTime now) = 0;
    virtual int TimePassedSince(std::int64_t startTime) = 0;
    virtual bool DailyResetTimeReached(std::int64_t lastResetTimestamp) = 0;
    virtual bool WeeklyResetTimeReached(std::int64_t lastResetTimestamp) = 0;
    virtual bool ResetTimeReachedV2(std::int64_t lastResetTimestamp, int days) = 0;
    virtual engine::TimeSpan GetTimeUntilResetV2(int days) = 0;
    virtual bool IsInDayOfWeekRange(engine::DateTime now, engine::DayOfWeek startDay, int startHour,
                                    int startMinute, engine::DayOfWeek endDay, int endHour,
                                    int endMinute) = 0;
    virtual engine::DateTime GetClosestDayOfWeek(engine::DateTime now,
                                                 engine::DayOfWeek targetDayOfWeek, int hour,
                                                 int minute) = 0;
    virtual engine::DateTime GetNextTimeForDay(engine::DateTime now, engine::DayOfWeek targetDay,
                                               int hour, int minute) = 0;
};

}  // namespace game
