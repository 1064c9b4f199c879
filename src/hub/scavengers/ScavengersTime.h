#pragma once

#include <cstdint>

#include "engine/format/DateTime.h"

namespace game::ScavengersTime {

// Seconds from now until the saved start plus duration; negative once over.
inline double SecondsLeft(engine::DateTime now, std::int64_t startUnix, std::int64_t duration) {
    const std::int64_t end =
        duration > 0 && startUnix > INT64_MAX - duration ? INT64_MAX : startUnix + duration;
    return (engine::DateTime::FromUnixSeconds(end) - now).TotalSeconds();
}

}  // namespace game::ScavengersTime
