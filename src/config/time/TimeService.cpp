/*
 * Runs the game clock and the pause state. CacheServerTime stores a server time together with the
 * real time at which it was read; Now adds the real time elapsed since then and the debug offset,
 * and the countdown and reset methods start from Now. Reset boundaries come from ResetGrid in two
 * forms: the older methods work in ticks and count a boundary as its own reset date, the V2 ones
 * work in whole seconds and look strictly past it. Pausing and resuming both go through SetPaused
 * and end in FinishPause.
 */
#include "config/time/TimeService.h"

#include <cmath>
#include <string>

#include "config/time/ResetGrid.h"
#include "config/time/WeekdayTimes.h"
#include "engine/core/Log.h"
#include "engine/format/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenManager.h"
#include "foundation/frame/FocusListener.h"
#include "foundation/utils/TimeHelper.h"

namespace game {
namespace {

// 64 bits wide, so days * kSecondsPerDay is computed in 64 bits although days is an int.
constexpr std::int64_t kSecondsPerDay = 86'400;

// The smallest positive scale rather than 0: the game world stands still while real-time
// routines and unscaled tweens keep running.
constexpr float kPausedTimeScale = engine::Mathf::Epsilon;

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

TimeService::TimeService(ISceneService& sceneService, IConfigsService& configsService,
                         IGameStateMachine& stateMachine, IVantrelWrapper& vantrelWrapper,
                         engine::INetworkReachability& reachability)
    : sceneService_(sceneService),
      configsService_(configsService),
      stateMachine_(stateMachine),
      vantrelWrapper_(vantrelWrapper),
      reachability_(reachability) {
    // The time is cached first and the service attached last, so code that reaches the clock
    // through Helper::Time() finds it ready.
    CacheServerTime();
    focused_ =
        engine::ScopedSubscription(FocusListener::OnApplicationFocused(), [this](bool focus) {
            if (focus) {
                CacheServerTime();
            }
        });
    // A duration of 0 takes the instant path in SetPaused, which also stops a running fade, so a
    // pause does not carry over into the next scene.
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService_.OnSceneChangeStarted(),
                                                     [this] { ResumeGame(0.0F); });
    Helper::Time().AttachTimeService(*this);
}

TimeService::~TimeService() {
    Dispose();
    // The fade's completion callback holds this object, so the fade must not outlive it.
    pauseTween_.Kill();
    Helper::Time().DetachTimeService(*this);
}

engine::Task<void> TimeService::InitializeAsync() {
    Now();
    return engine::CompletedTask();
}

// Ends the subscriptions only: the clock still answers afterwards, and a running fade goes on
// until the destructor.
void TimeService::Dispose() {
    focused_.Reset();
    sceneChangeStarted_.Reset();
}

void TimeService::CacheServerTime() {
    const int serverTime = vantrelWrapper_.GetServerTime();
    // -1 is the quiet form of no answer; 0 and the other negative values are logged as well. None
    // of them counts as received.
    if (serverTime != -1 && serverTime <= 0) {
        engine::log::Error("[CacheServerTime] Server time " + std::to_string(serverTime) +
                           " is not a Unix time; treated as no answer");
    }
    serverTimeReceived_ = serverTime > 0;
    const double realTime = engine::Time::RealtimeSinceStartup();
    // Time and stamp are replaced as a pair, because Now adds the real time since the stamp to the
    // cached time. When a later call gets no answer both stay, and the clock runs on: 1,000 cached
    // at stamp 10 reads 1,050 at stamp 60.
    if (serverTimeReceived_) {
        cachedServerTime_ = serverTime;
        cachedTimeStamp_ = realTime;
    } else if (cachedServerTime_ == 0) {
        // Without any server time the device's UTC clock stands in until one arrives.
        cachedServerTime_ =
            static_cast<std::int64_t>(std::floor(engine::WallClock::Current().UtcNow()));
        cachedTimeStamp_ = realTime;
    }
    // Set before the event is raised: on the first caching, a handler that calls Now would
    // otherwise start another caching and raise the event again.
    timeCached_ = true;
    engine::log::Info("[CacheServerTime] CachedServerTime: " + std::to_string(cachedServerTime_) +
                      ", cachedTimeStamp: " + engine::FormatRoundTrip(cachedTimeStamp_) +
                      ", timeCached: " + BoolText(timeCached_));
    // Raised after every attempt, also when the outcome is the same as before; handlers have to
    // compare for themselves.
    onConnectionStateRefresh_.Raise();
}

engine::DateTime TimeService::Now() {
    if (!timeCached_) {
        CacheServerTime();
    }
    const double elapsed = engine::Time::RealtimeSinceStartup() - cachedTimeStamp_;
    return engine::DateTime::FromUnixSeconds(cachedServerTime_) +
           engine::TimeSpan::FromSeconds(elapsed) + debugTime_;
}

std::int64_t TimeService::AnchorSeconds() {
    // Read from the configuration at each call, so a changed anchor moves the boundaries from the
    // next call on.
    return configsService_.RemoteGameConfig().unixTimeStamp;
}

engine::DateTime TimeService::GetResetDateTime(int days, engine::DateTime relativeTo) {
    if (relativeTo == engine::DateTime{}) {
        relativeTo = Now();
    }
    // Exact tick arithmetic: a reference time on a boundary is its own reset date and one tick
    // after it already belongs to the next period.
    const std::int64_t anchor = engine::DateTime::FromUnixSeconds(AnchorSeconds()).Ticks();
    return engine::DateTime(ResetGrid::BoundaryAtOrAfter(
        anchor, days * engine::TimeSpan::TicksPerDay, relativeTo.Ticks()));
}

engine::TimeSpan TimeService::GetTimeUntilReset(int days, engine::DateTime relativeTo) {
    // The grid divides by the period, so 0 days must be stopped here; GetResetDateTime does not
    // check.
    if (days < 1) {
        engine::log::Error("GetTimeUntilReset days is " + std::to_string(days));
        return engine::TimeSpan::Zero();
    }
    // The boundary belongs to relativeTo, not to now, and may have passed. With daily resets at
    // midnight, a reference of 22:00 and a clock at 01:00 the next day, it lies an hour back and
    // the result is zero.
    const engine::TimeSpan left = GetResetDateTime(days, relativeTo) - Now();
    return left < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : left;
}

bool TimeService::ResetTimeReached(std::int64_t lastResetTimestamp, int days) {
    // 0 stands for no reset yet, which is due at once; this comes before the check of days, so it
    // holds for a bad period too.
    if (lastResetTimestamp == 0) {
        return true;
    }
    if (days < 1) {
        engine::log::Error("ResetTimeReached days is " + std::to_string(days));
        return false;
    }
    const engine::TimeSpan sinceLast =
        GetResetDateTime(days, Now()) - engine::DateTime::FromUnixSeconds(lastResetTimestamp);
    // Daily resets at midnight, last one on Monday at 10:00: on Monday at 20:00 the coming
    // boundary is 14 hours after it, so nothing is due; on Tuesday at 08:00 the coming boundary is
    // 38 hours after it, so a reset is due.
    return sinceLast >= engine::TimeSpan(days * engine::TimeSpan::TicksPerDay);
}

engine::TimeSpan TimeService::GetRemainingTimeAfter(engine::DateTime fromDateTime,
                                                    int resetInSeconds) {
    return GetRemainingTimeAfter(fromDateTime, resetInSeconds, Now());
}

engine::TimeSpan TimeService::GetRemainingTimeAfter(engine::DateTime fromDateTime,
                                                    int resetInSeconds, engine::DateTime now) {
    // Not clamped: the result turns negative once the time is over.
    return fromDateTime.AddSeconds(resetInSeconds) - now;
}

double TimeService::GetSecondsLeft(engine::DateTime fromDateTime, int resetsInSeconds) {
    // Also negative when late: 60 seconds allowed and 75 passed give -15.
    return resetsInSeconds - (Now() - fromDateTime).TotalSeconds();
}

int TimeService::TimePassedSince(std::int64_t startTime) {
    // Saturates instead of overflowing on a very old start time; a start in the future gives a
    // negative number.
    return engine::Mathf::SaturateToInt32(
        (Now() - engine::DateTime::FromUnixSeconds(startTime)).TotalSeconds());
}

bool TimeService::DailyResetTimeReached(std::int64_t lastResetTimestamp) {
    return ResetTimeReachedV2(lastResetTimestamp, 1);
}

bool TimeService::WeeklyResetTimeReached(std::int64_t lastResetTimestamp) {
    return ResetTimeReachedV2(lastResetTimestamp, 7);
}

bool TimeService::ResetTimeReachedV2(std::int64_t lastResetTimestamp, int days) {
    if (days < 1) {
        engine::log::Error("ResetTimeReachedV2 days is " + std::to_string(days));
        return false;
    }
    // With anchor 0, one day and a last reset at 100,000 the boundary is 172,800, and the reset is
    // due from 172,801 on. A stored 0 needs no case of its own, as its boundary lies within one
    // period of the start of 1970.
    const std::int64_t boundary =
        ResetGrid::FirstBoundaryAfter(AnchorSeconds(), days * kSecondsPerDay, lastResetTimestamp);
    return boundary < Now().ToUnixSeconds();
}

engine::TimeSpan TimeService::GetTimeUntilResetV2(int days) {
    if (days < 1) {
        engine::log::Error("GetTimeUntilResetV2 days is " + std::to_string(days));
        return engine::TimeSpan::Zero();
    }
    const std::int64_t now = Now().ToUnixSeconds();
    const std::int64_t next =
        ResetGrid::FirstBoundaryAfter(AnchorSeconds(), days * kSecondsPerDay, now);
    // On a boundary the next one counts, so the result is a full period there and does not reach
    // zero.
    return engine::TimeSpan((next - now) * engine::TimeSpan::TicksPerSecond);
}

bool TimeService::IsInDayOfWeekRange(engine::DateTime now, engine::DayOfWeek startDay,
                                     int startHour, int startMinute, engine::DayOfWeek endDay,
                                     int endHour, int endMinute) {
    return WeekdayTimes::InRange(now, startDay, startHour, startMinute, endDay, endHour, endMinute);
}

engine::DateTime TimeService::GetClosestDayOfWeek(engine::DateTime now,
                                                  engine::DayOfWeek targetDayOfWeek, int hour,
                                                  int minute) {
    return WeekdayTimes::Closest(now, targetDayOfWeek, hour, minute);
}

engine::DateTime TimeService::GetNextTimeForDay(engine::DateTime now, engine::DayOfWeek targetDay,
                                                int hour, int minute) {
    return WeekdayTimes::Next(now, targetDay, hour, minute);
}

void TimeService::PauseGame(float duration, std::function<void()> onCompleted) {
    SetPaused(true, duration, std::move(onCompleted));
}

void TimeService::ResumeGame(float duration, std::function<void()> onCompleted) {
    SetPaused(false, duration, std::move(onCompleted));
}

void TimeService::SetPaused(bool paused, float duration, std::function<void()> onCompleted) {
    const float target = paused ? kPausedTimeScale : 1.0F;
    // Also before an instant change: a fade still running would otherwise overwrite it.
    pauseTween_.Kill();
    // Written as a negation so that NaN is also treated as an instant change.
    if (!(duration > 0.0F)) {
        engine::Time::SetTimeScale(target);
        FinishPause(paused, onCompleted);
        return;
    }
    // The fade starts from the scale in force, so one that replaces another continues without a
    // jump. It must run on unscaled time: otherwise it would slow down with the scale it drives,
    // and a resume from the pause scale would hardly move.
    pauseTween_ = engine::TweenManager::Current()
                      .To<float>([] { return engine::Time::TimeScale(); },
                                 [](const float& scale) { engine::Time::SetTimeScale(scale); },
                                 target, duration)
                      .SetUpdate(true)
                      .OnComplete([this, paused, target, onCompleted = std::move(onCompleted)] {
                          // The eased value can round past the tiny pause scale to 0.
                          engine::Time::SetTimeScale(target);
                          FinishPause(paused, onCompleted);
                      });
}

void TimeService::FinishPause(bool paused, const std::function<void()>& onCompleted) {
    // Changed before the callback and the event, so both already see the new state; the callback
    // runs first. The event is raised even if the state was the same, as when a scene change
    // resumes a running game.
    gameIsPaused_ = paused;
    if (onCompleted) {
        onCompleted();
    }
    onGamePausedChanged_.Raise(paused);
}

void TimeService::ForceTryCacheTime() {
    CacheServerTime();
    // The reboot does not depend on whether the server answered; in this one scene the time is
    // only cached again.
    if (sceneService_.GetCurrentSceneName() != "Intro") {
        stateMachine_.RebootGame();
    }
}

}  // namespace game
