/*
 * Turns the time service's clock and the saved date texts into whole Unix seconds and back.
 * Writing and parsing share TimeHelper::DATE_PATTERN, so a text made by ToDateText can be read by
 * ParseDateText.
 */
#include "economy/converters/ConverterClock.h"

#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/TimeHelper.h"

namespace game::ConverterClock {

std::int64_t NowUnix(ITimeService& timeService) {
    return timeService.Now().ToUnixSeconds();
}

// With now at 1000, a start of 940 gives 60 and a start of 1030 gives -30; callers must allow for
// the negative case.
std::int64_t SecondsSince(ITimeService& timeService, std::int64_t startUnix) {
    return NowUnix(timeService) - startUnix;
}

std::string ToDateText(std::int64_t unixSeconds) {
    return engine::DateTime::FromUnixSeconds(unixSeconds).Format(TimeHelper::DATE_PATTERN);
}

std::optional<std::int64_t> ParseDateText(std::string_view text) {
    if (auto parsed = engine::DateTime::ParseExact(text, TimeHelper::DATE_PATTERN)) {
        return parsed->ToUnixSeconds();
    }
    // A skip must never move a timer to a guessed time.
    engine::log::Error("[Converters] Start time \"" + std::string(text) +
                       "\" is not a date of the form " + std::string(TimeHelper::DATE_PATTERN) +
                       "; the timer is unchanged");
    return std::nullopt;
}

}  // namespace game::ConverterClock
