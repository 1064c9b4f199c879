/*
 * Declares the race's clock, which answers in whole seconds and announces when joining opens or
 * closes. Queries about the iteration use the current time, but IsJoinAvailable reports what the
 * last Tick found, so Tick has to run for it to change.
 */
#pragma once

#include <cstdint>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "liveops/race/IRaceEventTimeService.h"

namespace game {

class IConfigsService;
class IRaceEventSaveDataService;
class ITimeService;

// Iterations counted from the remote stamp (0: every second is the start of a window, so
// joining is always open); the joined race's clock runs from the saved join time.
class RaceEventTimeService final : public IRaceEventTimeService, public engine::ITickable {
public:
    using Deps = engine::Deps<IConfigsService, ITimeService, IRaceEventSaveDataService>;
    using Contracts = engine::Contracts<IRaceEventTimeService, engine::ITickable>;

    // Unknown lasts until the first Tick, so whichever state is found first counts as a change and
    // raises its event.
    enum class JoinAvailability { Unknown = 0, Available = 1, Unavailable = 2 };

    RaceEventTimeService(IConfigsService& configs, ITimeService& time,
                         IRaceEventSaveDataService& saves);

    std::int64_t IterationDuration() const override { return iterationDuration_; }
    std::int64_t JoinAvailabilityDuration() const override { return joinAvailabilityDuration_; }
    std::int64_t EventDuration() const override { return eventDuration_; }
    std::int64_t DelayDuration() const override { return delayDuration_; }
    engine::DateTime Now() override;
    bool IsJoinAvailable() const override { return state_ == JoinAvailability::Available; }
    engine::Event<>& OnJoinAvailable() override { return joinAvailable_; }
    engine::Event<>& OnJoinUnavailable() override { return joinUnavailable_; }

    void Initialize() override;
    void Tick() override;
    bool IsLastJoinedEventActive() override;
    bool IsJoinedEventOver() override;
    // Strict: an elapsed time equal to the iteration's length has not exceeded it.
    bool IsElapsedTimeExceededIterationDuration(std::int64_t elapsedSeconds) const override {
        return elapsedSeconds > iterationDuration_;
    }
    // With iterations of 600, a phase of 100 leaves 500. Before the stamp the phase is negative,
    // so -100 gives 700.
    std::int64_t GetIterationSecondsLeft() override { return iterationDuration_ - Phase(); }
    std::int64_t GetEventSecondsLeft() override;
    std::int64_t GetJoinAvailabilitySecondsLeft() override;
    std::int64_t GetCurrentIterationStartTime() override;
    std::int64_t GetLastJoinedEventFinishTime() override;

    // Forced durations last until the matching reset or another Initialize, and are not written to
    // the config or the save.
    void ForceSetEventIterationDuration(std::int64_t seconds) override;
    // Also moves the finish of a race already joined, since that is computed from the join time on
    // each request.
    void ForceSetEventDuration(std::int64_t seconds) override { eventDuration_ = seconds; }
    void ForceSetEventJoinAvailabilityDuration(std::int64_t seconds) override;
    void ResetEventIterationDuration() override;
    void ResetEventDuration() override;
    void ResetEventJoinAvailabilityDuration() override;

private:
    std::int64_t NowSeconds();
    // Seconds into the current iteration; zero or less before the stamp.
    std::int64_t Phase();
    // Zero when the player has not joined.
    std::int64_t SecondsSinceJoin();
    // The part of an iteration with joining closed: 600 with a window of 200 gives 400. Call it
    // after changing either value, or the stored delay goes stale.
    void RefreshDelay() { delayDuration_ = iterationDuration_ - joinAvailabilityDuration_; }

    IConfigsService& configs_;
    ITimeService& time_;
    IRaceEventSaveDataService& saves_;
    std::int64_t iterationDuration_ = 0;
    std::int64_t joinAvailabilityDuration_ = 0;
    std::int64_t eventDuration_ = 0;
    std::int64_t delayDuration_ = 0;
    // Changed only by Tick, which compares against it to raise each event once per change.
    JoinAvailability state_ = JoinAvailability::Unknown;
    engine::Event<> joinAvailable_;
    engine::Event<> joinUnavailable_;
};

}  // namespace game
