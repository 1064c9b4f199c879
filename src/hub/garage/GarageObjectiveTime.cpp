/*
 * Turns the saved start text and duration of a garage objective into a remaining time, with the
 * current time passed in rather than read here.
 */
#include "hub/garage/GarageObjectiveTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/format/TimeSpan.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/GarageSaveData.h"

namespace game::GarageObjectiveTime {

namespace {

constexpr std::string_view OLD_SKIP_PATTERN = "MM/dd/yyyy HH:mm:ss";

}  // namespace

std::optional<engine::DateTime> ParseStart(std::string_view startTime) {
    if (auto parsed = engine::DateTime::ParseExact(startTime, TimeHelper::DATE_PATTERN)) {
        return parsed;
    }
    return engine::DateTime::ParseExact(startTime, OLD_SKIP_PATTERN);
}

bool IsStarted(const CarLevelObjectiveData& data) {
    // A missing start and an empty one both count as not started.
    return data.startTime.has_value() && !data.startTime->empty();
}

std::optional<int> SecondsLeft(const CarLevelObjectiveData& data, engine::DateTime now) {
    if (!IsStarted(data)) {
        return 0;
    }
    const auto start = ParseStart(*data.startTime);
    if (!start) {
        return std::nullopt;
    }
    const std::int64_t passed = (now - *start).Ticks() / engine::TimeSpan::TicksPerSecond;
    // With a duration of 60, a start 90 seconds ago leaves -30, while a start 10 seconds ahead of
    // now leaves 70.
    const std::int64_t left = static_cast<std::int64_t>(data.durationInSeconds) - passed;
    // The subtraction is done in 64 bits and clamped because a very old start could give a value
    // outside int.
    return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool SameProgress(const CarLevelObjectiveData& a, const CarLevelObjectiveData& b) {
    return a.isClaimed == b.isClaimed && a.startTime == b.startTime;
}

}  // namespace game::GarageObjectiveTime
