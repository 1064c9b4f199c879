/*
 * Gives the game one clock and one pause switch behind ITimeService. The cached server time, its
 * stamp and the two flags about them are written by CacheServerTime alone, and the pause flag by
 * FinishPause alone, so those are the places to look when a value seems off. Nothing is locked, so
 * calls from several threads must not overlap.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "config/IConfigsService.h"
#include "engine/core/Event.h"
#include "engine/device/INetworkReachability.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"

namespace game {

// The game clock: the last server time plus the real time elapsed since it was read, plus the
// debug offset. Resets are anchored at the remote configuration's Unix time stamp. Reading the
// server time blocks the caller (construction, focus regained, ForceTryCacheTime).
class TimeService final : public ITimeService,
                          public IAsyncInitializable,
                          public engine::IDisposable {
public:
    using Deps = engine::Deps<ISceneService, IConfigsService, IGameStateMachine, IVantrelWrapper,
                              engine::INetworkReachability>;
    using Contracts = engine::Contracts<ITimeService, IAsyncInitializable, engine::IDisposable>;

    TimeService(ISceneService& sceneService, IConfigsService& configsService,
                IGameStateMachine& stateMachine, IVantrelWrapper& vantrelWrapper,
                engine::INetworkReachability& reachability);
    ~TimeService() override;
    // The subscriptions, the fade and Helper::Time() hold this object's address, so it can be
    // neither copied nor moved.
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    engine::Task<void> InitializeAsync() override;
    void Dispose() override;

    // Tells about the last attempt only: it can go back to false while the clock keeps running on
    // an earlier answer.
    bool ServerTimeReceived() const override { return serverTimeReceived_; }
    // May be a device time if the server has not answered yet; the debug offset is not included.
    std::int64_t CachedServerTime() const override { return cachedServerTime_; }
    // During a fade this still gives the old state; it changes when the fade ends.
    bool GameIsPaused() const override { return gameIsPaused_; }
    engine::TimeSpan DebugTime() const override { return debugTime_; }
    // Replaces the offset rather than adding to it. It counts from the next Now on and raises no
    // event here.
    void SetDebugTime(engine::TimeSpan offset) override { debugTime_ = offset; }
    engine::Event<bool>& OnGamePausedChanged() override { return onGamePausedChanged_; }
    engine::Event<>& OnConnectionStateRefresh() override { return onConnectionStateRefresh_; }

    engine::DateTime Now() override;
    // What the last caching found, while the device reports a network: the server is not
    // asked again.
    bool HasConnection() const override {
        return serverTimeReceived_ && reachability_.IsReachable();
    }
    engine::TimeSpan GetTimeUntilReset(int days, engine::DateTime relativeTo) override;
    bool ResetTimeReached(std::int64_t lastResetTimestamp, int days) override;
    engine::TimeSpan GetRemainingTimeAfter(engine::DateTime fromDateTime,
                                           int resetInSeconds) override;
    // The duration is real time in seconds; 0 or less changes the scale before the call returns,
    // and onCompleted then runs inside the call.
    void PauseGame(float duration, std::function<void()> onCompleted = {}) override;
    void ResumeGame(float duration, std::function<void()> onCompleted = {}) override;
    void ForceTryCacheTime() override;
    double GetSecondsLeft(engine::DateTime fromDateTime, int resetsInSeconds) override;
    // For callers that compare several deadlines against one and the same moment.
    engine::TimeSpan GetRemainingTimeAfter(engine::DateTime fromDateTime, int resetInSeconds,
                                           engine::DateTime now) override;
    int TimePassedSince(std::int64_t startTime) override;
    bool DailyResetTimeReached(std::int64_t lastResetTimestamp) override;
    bool WeeklyResetTimeReached(std::int64_t lastResetTimestamp) override;
    // Differs from ResetTimeReached in working on whole seconds and in treating a last reset
    // exactly on a boundary as part of the period that begins there.
    bool ResetTimeReachedV2(std::int64_t lastResetTimestamp, int days) override;
    engine::TimeSpan GetTimeUntilResetV2(int days) override;
    bool IsInDayOfWeekRange(engine::DateTime now, engine::DayOfWeek startDay, int startHour,
                            int startMinute, engine::DayOfWeek endDay, int endHour,
                            int endMinute) override;
    engine::DateTime GetClosestDayOfWeek(engine::DateTime now, engine::DayOfWeek targetDayOfWeek,
                                         int hour, int minute) override;
    engine::DateTime GetNextTimeForDay(engine::DateTime now, engine::DayOfWeek targetDay, int hour,
                                       int minute) override;

private:
    // Calls the server and raises onConnectionStateRefresh_, so handlers of that event must not
    // lead back here.
    void CacheServerTime();
    // Unix seconds of one reset boundary; the others lie whole periods before and after it.
    std::int64_t AnchorSeconds();
    // The reset boundary at or after relativeTo (now for the zero date).
    engine::DateTime GetResetDateTime(int days, engine::DateTime relativeTo);
    void SetPaused(bool paused, float duration, std::function<void()> onCompleted);
    void FinishPause(bool paused, const std::function<void()>& onCompleted);

    // The five services are not owned and must outlive this object.
    ISceneService& sceneService_;
    IConfigsService& configsService_;
    IGameStateMachine& stateMachine_;
    IVantrelWrapper& vantrelWrapper_;
    engine::INetworkReachability& reachability_;

    bool serverTimeReceived_ = false;
    // 0 means that nothing was cached yet, which is what lets the device clock stand in.
    std::int64_t cachedServerTime_ = 0;
    // Real seconds since start-up when cachedServerTime_ was taken; double, so the clock keeps
    // sub-millisecond steps however long the game runs.
    double cachedTimeStamp_ = 0.0;
    // Stays true after the first caching, whether the time came from the server or the device.
    bool timeCached_ = false;
    bool gameIsPaused_ = false;
    engine::TimeSpan debugTime_;
    // Holds the one fade that may run; SetPaused kills it before each change.
    engine::Tween pauseTween_;
    engine::Event<bool> onGamePausedChanged_;
    engine::Event<> onConnectionStateRefresh_;
    // Both handlers capture this; Dispose ends them.
    engine::ScopedSubscription focused_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
