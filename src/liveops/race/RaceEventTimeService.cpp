/*
 * Runs two clocks: the repeating iterations, whose opening part allows joining, and the joined
 * race, which lasts a set time from the saved join. Phase gives the position in the iteration, and
 * Tick turns it into the join state and its events. The durations are copies of config values that
 * can be forced and reset.
 */
#include "liveops/race/RaceEventTimeService.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "foundation/contracts/config/ITimeService.h"
#include "liveops/race/IRaceEventSaveDataService.h"

namespace game {

RaceEventTimeService::RaceEventTimeService(IConfigsService& configs, ITimeService& time,
                                           IRaceEventSaveDataService& saves)
    : configs_(configs), time_(time), saves_(saves) {
    // Durations are ready as soon as the object exists. A further Initialize rereads the config
    // and drops forced values.
    Initialize();
}

engine::DateTime RaceEventTimeService::Now() {
    return time_.Now();
}

std::int64_t RaceEventTimeService::NowSeconds() {
    return Now().ToUnixSeconds();
}

void RaceEventTimeService::Initialize() {
    const auto& remote = configs_.RemoteGameConfig();
    iterationDuration_ = remote.raceEventIterationDuration;
    joinAvailabilityDuration_ = remote.raceEventJoinAvailabilityDuration;
    eventDuration_ = remote.raceEventDuration;
    RefreshDelay();
}

// With a stamp of 1000 and iterations of 600, a time of 2300 gives 1300 % 600 = 100, and a time of
// 900 gives -100. An iteration of 0 skips the remainder, which would divide by zero.
std::int64_t RaceEventTimeService::Phase() {
    const std::int64_t stamp = configs_.RemoteGameConfig().raceEventStartTimeStamp;
    const std::int64_t sinceStamp = stamp == 0 ? 0 : NowSeconds() - stamp;
    // C++'s remainder keeps the dividend's sign, as the phase before the stamp needs.
    return iterationDuration_ == 0 ? sinceStamp : sinceStamp % iterationDuration_;
}

void RaceEventTimeService::Tick() {
    // Read once, so both tests judge the same moment and at most one event is raised per tick. The
    // state is set before raising, so handlers already see the new availability.
    const std::int64_t phase = Phase();
    if (state_ != JoinAvailability::Available && phase < joinAvailabilityDuration_) {
        state_ = JoinAvailability::Available;
        joinAvailable_.Raise();
    }
    if (state_ != JoinAvailability::Unavailable && phase >= joinAvailabilityDuration_) {
        state_ = JoinAvailability::Unavailable;
        joinUnavailable_.Raise();
    }
}

std::int64_t RaceEventTimeService::SecondsSinceJoin() {
    // Without a joined race this is 0, so the race counts as active with its full time left;
    // callers must check the join separately.
    return saves_.IsPlayerJoined() ? NowSeconds() - saves_.GetJoinTime() : 0;
}

bool RaceEventTimeService::IsLastJoinedEventActive() {
    return SecondsSinceJoin() <= eventDuration_;
}

bool RaceEventTimeService::IsJoinedEventOver() {
    // The exact opposite of the active test for a joined player: with a duration of 3600, second
    // 3600 is still active and 3601 is over.
    return saves_.IsPlayerJoined() && NowSeconds() - saves_.GetJoinTime() > eventDuration_;
}

std::int64_t RaceEventTimeService::GetEventSecondsLeft() {
    const std::int64_t since = SecondsSinceJoin();
    return since > eventDuration_ ? 0 : eventDuration_ - since;
}

std::int64_t RaceEventTimeService::GetJoinAvailabilitySecondsLeft() {
    // Availability is the state stored by the last Tick, so this is 0 until the first one.
    return IsJoinAvailable() ? joinAvailabilityDuration_ - Phase() : 0;
}

std::int64_t RaceEventTimeService::GetCurrentIterationStartTime() {
    return NowSeconds() - Phase();
}

std::int64_t RaceEventTimeService::GetLastJoinedEventFinishTime() {
    return saves_.GetJoinTime() + eventDuration_;
}

void RaceEventTimeService::ForceSetEventIterationDuration(std::int64_t seconds) {
    iterationDuration_ = seconds;
    RefreshDelay();
}

void RaceEventTimeService::ForceSetEventJoinAvailabilityDuration(std::int64_t seconds) {
    joinAvailabilityDuration_ = seconds;
    RefreshDelay();
}

void RaceEventTimeService::ResetEventIterationDuration() {
    ForceSetEventIterationDuration(configs_.RemoteGameConfig().raceEventIterationDuration);
}

void RaceEventTimeService::ResetEventDuration() {
    // The delay does not depend on this duration, so it needs no refresh.
    eventDuration_ = configs_.RemoteGameConfig().raceEventDuration;
}

void RaceEventTimeService::ResetEventJoinAvailabilityDuration() {
    ForceSetEventJoinAvailabilityDuration(
        configs_.RemoteGameConfig().raceEventJoinAvailabilityDuration);
}

}  // namespace game
