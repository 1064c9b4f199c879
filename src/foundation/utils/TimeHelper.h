#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"

namespace game {

class ILocalizationService;
class ITimeService;

// Saved dates ("yyyy/MM/dd HH:mm:ss", the same in every device language), elapsed and remaining
// seconds against the game clock, and short time-left texts.
class TimeHelper {
public:
    static constexpr int HOUR_IN_SECONDS = 3600;
    static constexpr int DAY_1_IN_SECONDS = 86400;
    static constexpr int DAY_7_IN_SECONDS = 604800;
    static constexpr int DAY_30_IN_SECONDS = 2592000;
    static constexpr std::int64_t DAY_1_IN_TICKS = 864000000000;

    static constexpr std::string_view DATE_PATTERN = "yyyy/MM/dd HH:mm:ss";

    // Only stores the reference; the time service attaches itself when it is built.
    void AttachTimeService(ITimeService& timeService) { timeService_ = &timeService; }
    // Forgets the service if it is the attached one, so nothing reads a service that is gone.
    void DetachTimeService(const ITimeService& timeService);

    // Whole seconds from the start to now, truncated toward zero; negative for a future start.
    int TimePassedSince(std::string_view startTime);
    int TimePassedSince(std::int64_t startTime);
    int GetSecondsLeft(std::string_view startTime, int duration);
    // Now for an empty text; an unreadable text is logged and also gives now.
    engine::DateTime GetParsedDateTime(std::string_view dateString);
    std::string GetFormattedDateTimeNow();
    std::string ToFormattedDateTime(engine::DateTime dateTime) const;

    std::string SecondsToFormattedTime(double seconds, ILocalizationService& localizationService,
                                       bool excludeSecondsInMinutes = false,
                                       bool excludeSecondsInHours = true) const;
    // The compact text with the day unit spelled out.
    std::string ConvertTimeSpanToFancyString(engine::TimeSpan timeSpan,
                                             ILocalizationService& localizationService) const;
    // The frame's real duration; 0 while the time scale is 0.
    float RealUnscaledDeltaTime() const;

private:
    // Throws std::logic_error before the time service is attached: it is built before any
    // feature asks, so a missing one is a composition fault.
    engine::DateTime Now();
    int WholeSecondsSince(engine::DateTime start);

    ITimeService* timeService_ = nullptr;
};

namespace Helper {
// The one shared helper, made on first use.
TimeHelper& Time();
}  // namespace Helper

namespace Extensions {
// A compact time-left text: "0s" at or below zero, "59s", "12m 5s", "3h 20m", "2d 4h ".
std::string ToFormattedString(engine::TimeSpan timeSpan, ILocalizationService& localization);
}  // namespace Extensions

}  // namespace game
