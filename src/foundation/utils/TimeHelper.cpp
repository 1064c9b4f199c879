/*
 * Measures elapsed and remaining seconds against an attached clock and turns time spans into short
 * localized texts. A start time, parsed from text or built from Unix seconds, goes to
 * WholeSecondsSince, which subtracts it from Now. Those calls therefore need a time service
 * attached first, while formatting a given date or span and reading the frame time do not. The
 * service pointer is not owned and lives in the one helper that Helper::Time shares, so attaching
 * or detaching affects all users of that helper.
 */
#include "foundation/utils/TimeHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/ReplaceAll.h"

namespace game {
namespace {

struct Units {
    // The suffixes are fetched anew for each formatted text and not cached, so no suffix is
    // carried over from an earlier call.
    explicit Units(ILocalizationService& localization)
        : day(localization.GetLocalizedString("DAY_SHORT")),
          hour(localization.GetLocalizedString("HOUR_SHORT")),
          minute(localization.GetLocalizedString("MINUTE_SHORT")),
          second(localization.GetLocalizedString("SECOND_SHORT")) {}

    std::string day;
    std::string hour;
    std::string minute;
    std::string second;
};

std::string Piece(std::int64_t number, const std::string& unit) {
    return std::to_string(number) + unit;
}

}  // namespace

void TimeHelper::DetachTimeService(const ITimeService& timeService) {
    // The address check matters when a new service is attached before the old one detaches: the
    // late detach then leaves the new service in place.
    if (timeService_ == &timeService) {
        timeService_ = nullptr;
    }
}

engine::DateTime TimeHelper::Now() {
    if (timeService_ == nullptr) {
        throw std::logic_error("TimeHelper: no time service is attached");
    }
    return timeService_->Now();
}

int TimeHelper::WholeSecondsSince(engine::DateTime start) {
    return engine::Mathf::SaturateToInt32((Now() - start).TotalSeconds());
}

int TimeHelper::TimePassedSince(std::string_view startTime) {
    return WholeSecondsSince(GetParsedDateTime(startTime));
}

int TimeHelper::TimePassedSince(std::int64_t startTime) {
    return WholeSecondsSince(engine::DateTime::FromUnixSeconds(startTime));
}

int TimeHelper::GetSecondsLeft(std::string_view startTime, int duration) {
    // Goes negative once the duration has run out: 100 seconds started 130 seconds ago gives -30.
    // An empty or unreadable start counts as now and so gives the full duration.
    return duration - TimePassedSince(startTime);
}

engine::DateTime TimeHelper::GetParsedDateTime(std::string_view dateString) {
    if (dateString.empty()) {
        return Now();
    }
    if (auto parsed = engine::DateTime::ParseExact(dateString, DATE_PATTERN)) {
        return *parsed;
    }
    // A damaged saved date must not stop the feature that reads it: it counts from now.
    engine::log::Error("GetParsedDateTime couldn't parse,dateString = " + std::string(dateString) +
                       "\nThe text is not a date of the form " + std::string(DATE_PATTERN));
    return Now();
}

std::string TimeHelper::GetFormattedDateTimeNow() {
    return ToFormattedDateTime(Now());
}

std::string TimeHelper::ToFormattedDateTime(engine::DateTime dateTime) const {
    // GetParsedDateTime reads with this same pattern, so changing it would make dates already
    // saved in the old form unreadable, and they would count from now. The pattern stops at whole
    // seconds, so any fraction is lost in the text.
    return dateTime.Format(DATE_PATTERN);
}

std::string TimeHelper::SecondsToFormattedTime(double seconds,
                                               ILocalizationService& localizationService,
                                               bool excludeSecondsInMinutes,
                                               bool excludeSecondsInHours) const {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    const Units units(localizationService);
    const std::string prefix = span.Days() >= 1 ? Piece(span.Days(), units.day) + " " : "";
    // The largest non-zero unit among hours and minutes picks the branch, and each branch has its
    // own switch for seconds. With the default switches and English suffixes, 3725 seconds gives
    // "1h 2m" and 125 seconds gives "2m 5s". Zero parts after the leading unit are left out, so
    // 3600 seconds gives just "1h".
    if (span.Hours() >= 1) {
        std::string text = prefix + Piece(span.Hours(), units.hour);
        if (span.Minutes() > 0) {
            text += " " + Piece(span.Minutes(), units.minute);
        }
        if (span.Seconds() >= 1 && !excludeSecondsInHours) {
            text += " " + Piece(span.Seconds(), units.second);
        }
        return text;
    }
    if (span.Minutes() >= 1) {
        std::string text = prefix + Piece(span.Minutes(), units.minute);
        if (span.Seconds() >= 1 && !excludeSecondsInMinutes) {
            text += " " + Piece(span.Seconds(), units.second);
        }
        return text;
    }
    return Piece(engine::Mathf::SaturateToInt64(span.TotalSeconds()), units.second);
}

std::string TimeHelper::ConvertTimeSpanToFancyString(
    engine::TimeSpan timeSpan, ILocalizationService& localizationService) const {
    std::string text = Extensions::ToFormattedString(timeSpan, localizationService);
    // Whole days decide the word, so 1 day 23 hours still takes DAY_FULL and DAYS starts at 2
    // days.
    const char* dayKey = timeSpan.Days() < 2 ? "DAY_FULL" : "DAYS";
    ReplaceAll(text, "d", " " + localizationService.GetLocalizedString(dayKey));
    ReplaceAll(text, "h", localizationService.GetLocalizedString("HOUR_SHORT"));
    ReplaceAll(text, "m", localizationService.GetLocalizedString("MINUTE_SHORT"));
    return text;
}

float TimeHelper::RealUnscaledDeltaTime() const {
    // The unscaled delta, not delta / scale: at the pause scale the scaled delta underflows.
    return engine::Time::TimeScale() > 0.0F ? engine::Time::UnscaledDeltaTime() : 0.0F;
}

TimeHelper& Helper::Time() {
    static TimeHelper helper;
    return helper;
}

std::string Extensions::ToFormattedString(engine::TimeSpan timeSpan,
                                          ILocalizationService& localization) {
    const Units units(localization);
    // Negative spans have to stop here, because they would also pass the under-a-minute test below
    // and print a negative number of seconds.
    if (timeSpan.TotalSeconds() <= 0.0) {
        return "0" + units.second;
    }
    if (timeSpan.TotalMinutes() < 1.0) {
        return Piece(timeSpan.Seconds(), units.second);
    }
    std::string text;
    if (timeSpan.Days() > 0) {
        text += Piece(timeSpan.Days(), units.day) + " ";
    }
    if (timeSpan.Hours() > 0) {
        text += Piece(timeSpan.Hours(), units.hour) + " ";
    }
    // Below one day the minutes are written even when zero, so exactly 3 hours gives "3h 0m". From
    // one day on they are dropped, and the text keeps the space after its last unit: 2 days 4
    // hours 30 minutes gives "2d 4h ".
    if (timeSpan.Days() < 1) {
        text += Piece(timeSpan.Minutes(), units.minute);
    }
    // Seconds appear only strictly between one minute and one hour: 725 seconds gives "12m 5s" and
    // 720 gives "12m 0s", but exactly 60 gives "1m".
    if (timeSpan.TotalDays() < 1.0 && timeSpan.TotalHours() < 1.0 &&
        timeSpan.TotalMinutes() > 1.0) {
        text += " " + Piece(timeSpan.Seconds(), units.second);
    }
    return text;
}

}  // namespace game
