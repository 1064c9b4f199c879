/*
 * Converts between a count of 100-nanosecond ticks since 0001-01-01 and calendar dates, Unix times
 * and text. The calendar helpers count days from 1970-01-01, so kDaysFrom0001To1970 bridges the
 * two day counts. Format and ParseExact share Tokenize and therefore accept the same patterns. The
 * Add methods and the FromUnix ones clamp to the first or last tick, while FromParts and
 * ParseExact reject bad input with nullopt.
 */
#include "engine/format/DateTime.h"

#include <array>
#include <cctype>
#include <vector>

#include "engine/core/Log.h"
#include "engine/format/TickMath.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kDaysFrom0001To1970 = 719'162;

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days, after which the calendar repeats. The adjustment makes
    // the division round down for negative years too.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Gives the days before the month in a year starting in March. For 1 May the month index is 2,
    // and (153 * 2 + 2) / 5 = 61, the days of March and April.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01, where era 0 starts, to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil; the two must keep the same March-based year and the same offset.
CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would come to 400, one year too
    // many.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula: day 61 gives 307 / 153 = 2, which is May, and day 60 gives 302 /
    // 153 = 1, which is April.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

CivilDate CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysFrom0001To1970);
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
}

// The order from Year to Second matters: ParseExact uses the distance from Year as an index into
// its parts array.
enum class Field { Literal, Year, Month, Day, Hour, Minute, Second, Fraction };

struct Token {
    Field field;
    int width;     // digits of a field
    char literal;  // for Field::Literal
};

// Splits a pattern into runs of one letter, so "yyyyMMdd" gives three fields without separators. A
// field letter with an unsupported width, such as "yyy" or "H", is logged and fails the whole
// pattern. There is no escape for using these letters as plain text.
std::optional<std::vector<Token>> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        const int width = static_cast<int>(run);
        Field field = Field::Literal;
        switch (c) {
            case 'y':
                field = width == 4 ? Field::Year : Field::Literal;
                break;
            case 'M':
                field = width == 2 ? Field::Month : Field::Literal;
                break;
            case 'd':
                field = width == 2 ? Field::Day : Field::Literal;
                break;
            case 'H':
                field = width == 2 ? Field::Hour : Field::Literal;
                break;
            case 'm':
                field = width == 2 ? Field::Minute : Field::Literal;
                break;
            case 's':
                field = width == 2 ? Field::Second : Field::Literal;
                break;
            case 'f':
                field = width <= 7 ? Field::Fraction : Field::Literal;
                break;
            default:
                // Other characters are taken one at a time, so each repeated separator is a token
                // of its own.
                tokens.push_back({Field::Literal, 1, c});
                ++i;
                continue;
        }
        // Only a field letter gets this far, so Literal here marks a width that is not supported.
        if (field == Field::Literal) {
            log::Error("[DateTime] Unsupported date pattern token in \"" + std::string(pattern) +
                       "\"");
            return std::nullopt;
        }
        tokens.push_back({field, width, 0});
        i += run;
    }
    return tokens;
}

// Pads with zeros on the left, 7 at width 2 becoming "07"; a longer value is not cut.
void AppendDigits(std::string& text, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    text += digits;
}

std::int64_t PowerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

}  // namespace

DateTime DateTime::MinValue() {
    return DateTime{0};
}
DateTime DateTime::MaxValue() {
    return DateTime{kMaxTicks};
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A day count of 0 makes FromParts reject any day for such a month, and the check keeps the
    // array index in range.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
    // The month is checked before DaysInMonth is used. Second 60 is refused, so leap seconds
    // cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
    return DateTime{days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TimeSpan::TicksPerMillisecond};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are worked out in seconds and checked first, so the multiplication below cannot
    // overflow.
    constexpr std::int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (kMaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds) {
        return MinValue();
    }
    if (seconds > maxSeconds) {
        return MaxValue();
    }
    return DateTime{UnixEpochTicks + seconds * TimeSpan::TicksPerSecond};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (kMaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMs) {
        return MinValue();
    }
    if (milliseconds > maxMs) {
        return MaxValue();
    }
    return DateTime{UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond};
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t offset = ticks_ - UnixEpochTicks;
    const std::int64_t seconds = offset / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so times before 1970 with a fraction need one less. One tick
    // before the epoch gives quotient 0 and remainder -1, hence second -1.
    return offset % TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    const std::int64_t offset = ticks_ - UnixEpochTicks;
    const std::int64_t ms = offset / TimeSpan::TicksPerMillisecond;
    return offset % TimeSpan::TicksPerMillisecond < 0 ? ms - 1 : ms;
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// Counts from 1 January of the same year, which is itself day 1.
int DateTime::DayOfYear() const {
    const CivilDate date = CivilOf(ticks_);
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - kDaysFrom0001To1970 -
                            DaysFromCivil(date.year, 1, 1)) +
           1;
}

// The result counts from Sunday as 0, so the enum has to be numbered that way. Day 0 gives (0 + 1)
// % 7 = 1, Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime{ticks_ - ticks_ % TimeSpan::TicksPerDay};
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan{ticks_ % TimeSpan::TicksPerDay};
}

// The other Add methods end here, so going past either end of the range stops at MinValue or
// MaxValue instead of failing.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime{ClampTicks(detail::SaturatingAdd(ticks_, ticks))};
}

// Fractions count: 1.5 seconds adds 15,000,000 ticks. The product is a double, so beyond 2^53
// ticks single ticks can be lost; AddTicks takes an exact count.
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(detail::SaturatingTicks(seconds * TimeSpan::TicksPerSecond));
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(detail::SaturatingTicks(minutes * TimeSpan::TicksPerMinute));
}

DateTime DateTime::AddHours(double hours) const {
    return AddTicks(detail::SaturatingTicks(hours * TimeSpan::TicksPerHour));
}

// A day is a fixed 24 hours here, so 0.5 adds twelve hours.
DateTime DateTime::AddDays(double days) const {
    return AddTicks(detail::SaturatingTicks(days * TimeSpan::TicksPerDay));
}

DateTime DateTime::operator-(const TimeSpan& span) const {
    return *this + (-span);
}

// Negative when the other time is later.
TimeSpan DateTime::operator-(const DateTime& other) const {
    return TimeSpan{ticks_ - other.ticks_};
}

// An unsupported pattern yields an empty string, the same result as an empty pattern.
std::string DateTime::Format(std::string_view pattern) const {
    const auto tokens = Tokenize(pattern);
    if (!tokens) {
        return {};
    }
    const CivilDate date = CivilOf(ticks_);
    std::string text;
    for (const Token& token : *tokens) {
        switch (token.field) {
            case Field::Literal:
                text += token.literal;
                break;
            case Field::Year:
                AppendDigits(text, date.year, 4);
                break;
            case Field::Month:
                AppendDigits(text, date.month, 2);
                break;
            case Field::Day:
                AppendDigits(text, date.day, 2);
                break;
            case Field::Hour:
                AppendDigits(text, Hour(), 2);
                break;
            case Field::Minute:
                AppendDigits(text, Minute(), 2);
                break;
            case Field::Second:
                AppendDigits(text, Second(), 2);
                break;
            case Field::Fraction:
                // Cuts the fraction rather than rounding it. With width 3, 1,234,567 ticks / 10^4
                // gives "123", and 50,000 ticks gives "005".
                AppendDigits(text, ticks_ % TimeSpan::TicksPerSecond / PowerOfTen(7 - token.width),
                             token.width);
                break;
        }
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    const auto tokens = Tokenize(pattern);
    if (!tokens) {
        return std::nullopt;
    }
    // Fields absent from the pattern keep these values, so "HH:mm" alone gives a time on
    // 0001-01-01.
    int parts[6] = {1, 1, 1, 0, 0, 0};  // year, month, day, hour, minute, second
    std::int64_t fractionTicks = 0;
    std::size_t position = 0;
    for (const Token& token : *tokens) {
        if (token.field == Field::Literal) {
            if (position >= text.size() || text[position] != token.literal) {
                return std::nullopt;
            }
            ++position;
            continue;
        }
        const auto width = static_cast<std::size_t>(token.width);
        // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text.size() - position < width) {
            return std::nullopt;
        }
        std::int64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const char c = text[position + i];
            // Each place must hold a digit, so signs, spaces and shorter numbers are refused. The
            // cast is needed because isdigit is undefined for negative char values.
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        position += width;
        if (token.field == Field::Fraction) {
            // Scales the digits up to ticks: "5" under "f" is 5 * 10^6 ticks, half a second.
            fractionTicks = value * PowerOfTen(7 - token.width);
        } else {
            // When a pattern names a field twice, the later value replaces the earlier one.
            parts[static_cast<int>(token.field) - static_cast<int>(Field::Year)] =
                static_cast<int>(value);
        }
    }
    // Text left over after the last token is an error, not ignored.
    if (position != text.size()) {
        return std::nullopt;
    }
    const auto date = FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (!date) {
        return std::nullopt;
    }
    // The fraction is at most 9,999,999 ticks, so it never carries into the next second.
    return date->AddTicks(fractionTicks);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text,
                                             std::initializer_list<std::string_view> patterns) {
    // The first pattern that fits wins, so order matters when a text could match several. An
    // unsupported pattern is logged and the next one is tried.
    for (const std::string_view pattern : patterns) {
        if (auto date = ParseExact(text, pattern)) {
            return date;
        }
    }
    return std::nullopt;
}

}  // namespace engine
