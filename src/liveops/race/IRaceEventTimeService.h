#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/format/DateTime.h"

namespace game {

// The race's iterations on the server clock: the join window at the start of each iteration
// and the joined race's own clock. All lengths and instants are whole (Unix) seconds.
class IRaceEventTimeService {
public:
    virtual ~IRaceEventTimeService() = default;

    virtual std::int64_t IterationDuration() const = 0;
    virtual std::int64_t JoinAvailabilityDuration() const = 0;
    virtual std::int64_t EventDuration() const = 0;
    // The pause after the join window: iteration minus join window.
    virtual std::int64_t DelayDuration() const = 0;
    virtual engine::DateTime Now() = 0;
    // False until the first tick has decided the window's state.
    virtual bool IsJoinAvailable() const = 0;
    virtual engine::Event<>& OnJoinAvailable() = 0;
    virtual engine::Event<>& OnJoinUnavailable() = 0;

    // Reads the lengths from the remote configuration again.
    virtual void Initialize() = 0;
    virtual void Tick() = 0;
    virtual bool IsLastJoinedEventActive() = 0;
    virtual bool IsJoinedEventOver() = 0;
    virtual bool IsElapsedTimeExceededIterationDuration(std::int64_t elapsedSeconds) const = 0;
    virtual std::int64_t GetIterationSecondsLeft() = 0;
    virtual std::int64_t GetEventSecondsLeft() = 0;
    virtual std::int64_t GetJoinAvailabilitySecondsLeft() = 0;
    virtual std::int64_t GetCurrentIterationStartTime() = 0;
    virtual std::int64_t GetLastJoinedEventFinishTime() = 0;

    // Testing overrides: a force-set replaces the held length at once (the next tick and every
    // query use it); a reset reads the remote value again.
    virtual void ForceSetEventIterationDuration(std::int64_t seconds) = 0;
    virtual void ForceSetEventDuration(std::int64_t seconds) = 0;
    virtual void ForceSetEventJoinAvailabilityDuration(std::int64_t seconds) = 0;
    virtual void ResetEventIterationDuration() = 0;
    virtual void ResetEventDuration() = 0;
    virtual void ResetEventJoinAvailabilityDuration() = 0;
};

}  // namespace game
