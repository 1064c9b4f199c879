#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ITimeService;

// Server-time arithmetic of the converters in whole Unix seconds, and their saved date texts.
namespace ConverterClock {

std::int64_t NowUnix(ITimeService& timeService);
// Whole seconds from the start to now; negative for a start in the future.
std::int64_t SecondsSince(ITimeService& timeService, std::int64_t startUnix);
std::string ToDateText(std::int64_t unixSeconds);
// None (logged, naming the text) for a text that is not a saved date.
std::optional<std::int64_t> ParseDateText(std::string_view text);

}  // namespace ConverterClock
}  // namespace game
