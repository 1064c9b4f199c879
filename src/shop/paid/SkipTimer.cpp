/*
 * Computes the time left on a timer stored as a start text, and the earlier start that shortens
 * it.
 */
#include "shop/paid/SkipTimer.h"

#include "engine/format/DateTime.h"
#include "foundation/utils/TimeHelper.h"

namespace game::skip_timer {

bool Readable(std::string_view startTime) {
    return engine::DateTime::ParseExact(startTime, TimeHelper::DATE_PATTERN).has_value();
}

int SecondsLeft(std::string_view startTime, int duration) {
    if (!Readable(startTime)) {
        return 0;
    }
    return Helper::Time().GetSecondsLeft(startTime, duration);
}

std::optional<std::string> MovedBack(std::string_view startTime, int seconds) {
    const auto start = engine::DateTime::ParseExact(startTime, TimeHelper::DATE_PATTERN);
    if (!start) {
        return std::nullopt;
    }
    // An earlier start ends the timer sooner: skipping 600 s turns a start of 12:00:00 into
    // 11:50:00.
    return Helper::Time().ToFormattedDateTime(start->AddSeconds(-static_cast<double>(seconds)));
}

}  // namespace game::skip_timer
