/*
 * Applies testers' race settings to the running services and keeps them in the debug save record.
 * A setter corrects its value against the other two lengths as the race holds them now, forces it
 * into the race and then stores it, so the order of calls affects the result. Apply replays the
 * stored values as they are, without correcting them again.
 */
#include "debug/panel/RaceEventOverrides.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>

#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventTimeService.h"

namespace game::debugpanel {

namespace {

// Loads the record, changes it and saves it whole, so overrides the callback does not touch are
// kept.
template <typename F>
void Store(ISaveDataService& saves, F&& change) {
    const auto record = saves.LoadData<DebugSaveData>();
    change(*record);
    saves.SaveData(record);
}

}  // namespace

// The sum must stay strictly below the iteration, so an equal one also grows it. With iteration
// 3600, event 7200 and join 1800, the excess of 5400 gives 5400 / 3600 + 1 = 2 hours and a result
// of 10800, above 9000.
std::int64_t RaceEventOverrides::CorrectedIteration(std::int64_t iteration, std::int64_t event,
                                                    std::int64_t join) {
    if (event + join < iteration) {
        return iteration;
    }
    return iteration + ((event + join - iteration) / kHour + 1) * kHour;
}

// With length 7200, other 3600 and iteration 9000, the excess of 1800 takes off one hour and
// leaves 3600. A length of 1800 beside an other of 9000 would fall to -1800 and is held at 0.
std::int64_t RaceEventOverrides::CorrectedLength(std::int64_t length, std::int64_t other,
                                                 std::int64_t iteration) {
    if (length + other < iteration) {
        return length;
    }
    return std::max<std::int64_t>(length - ((length + other - iteration) / kHour + 1) * kHour, 0);
}

// Zero fields are skipped, leaving the race's own values in force.
void RaceEventOverrides::Apply() {
    const auto record = saves_.LoadData<DebugSaveData>();
    if (record->raceEventIterationDuration != 0) {
        time_.ForceSetEventIterationDuration(record->raceEventIterationDuration);
    }
    if (record->raceEventDuration != 0) {
        time_.ForceSetEventDuration(record->raceEventDuration);
    }
    if (record->raceEventJoinAvailabilityDuration != 0) {
        time_.ForceSetEventJoinAvailabilityDuration(record->raceEventJoinAvailabilityDuration);
    }
    if (record->raceEventMaxResources != 0) {
        progress_.ForceSetEventMaxResources(record->raceEventMaxResources);
    }
}

// The same strict comparison that the two corrections use.
bool RaceEventOverrides::ValuesCorrect() const {
    return time_.EventDuration() + time_.JoinAvailabilityDuration() < time_.IterationDuration();
}

std::int64_t RaceEventOverrides::SetIteration(std::int64_t seconds) {
    const std::int64_t held =
        CorrectedIteration(seconds, time_.EventDuration(), time_.JoinAvailabilityDuration());
    // The corrected value, not the typed one, is forced, stored and returned, so the caller can
    // show what is in force.
    time_.ForceSetEventIterationDuration(held);
    Store(saves_,
          [held](DebugSaveData& r) { r.raceEventIterationDuration = static_cast<int>(held); });
    return held;
}

std::int64_t RaceEventOverrides::SetEventLength(std::int64_t seconds) {
    const std::int64_t held =
        CorrectedLength(seconds, time_.JoinAvailabilityDuration(), time_.IterationDuration());
    time_.ForceSetEventDuration(held);
    Store(saves_, [held](DebugSaveData& r) { r.raceEventDuration = static_cast<int>(held); });
    return held;
}

std::int64_t RaceEventOverrides::SetJoinWindow(std::int64_t seconds) {
    const std::int64_t held =
        CorrectedLength(seconds, time_.EventDuration(), time_.IterationDuration());
    time_.ForceSetEventJoinAvailabilityDuration(held);
    Store(saves_, [held](DebugSaveData& r) {
        r.raceEventJoinAvailabilityDuration = static_cast<int>(held);
    });
    return held;
}

void RaceEventOverrides::SetMaxResources(int maxResources) {
    progress_.ForceSetEventMaxResources(maxResources);
    Store(saves_, [maxResources](DebugSaveData& r) { r.raceEventMaxResources = maxResources; });
}

bool RaceEventOverrides::IsOverridden() const {
    const auto record = saves_.LoadData<DebugSaveData>();
    return record->raceEventIterationDuration != 0 || record->raceEventDuration != 0 ||
           record->raceEventJoinAvailabilityDuration != 0 || record->raceEventMaxResources != 0;
}

// Clears both sides: resetting the race alone would let the next Apply bring the stored overrides
// back.
void RaceEventOverrides::Reset() {
    time_.ResetEventIterationDuration();
    time_.ResetEventDuration();
    time_.ResetEventJoinAvailabilityDuration();
    progress_.ResetEventMaxResources();
    Store(saves_, [](DebugSaveData& r) {
        r.raceEventIterationDuration = 0;
        r.raceEventDuration = 0;
        r.raceEventJoinAvailabilityDuration = 0;
        r.raceEventMaxResources = 0;
    });
}

}  // namespace game::debugpanel

#endif
