#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/format/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// UTC date and time in ticks of 100 ns since 0001-01-01 00:00:00, years 1 to 9999.
// Arithmetic and conversions that would leave that range saturate at its ends.
//
// Patterns for Format and ParseExact are built from the tokens yyyy (4-digit year), MM, dd, HH
// (24-hour), mm, ss (2 digits each) and f to fffffff (fraction digits); any other character is
// a literal. Any other run of the letters y M d H m s f makes the pattern invalid: Format then
// returns "" and ParseExact none, both logging an error. Parsing is strict: every field has
// exactly its digit count, literals match exactly, ranges and the day of month are checked and
// the whole text must be used.
class DateTime {
public:
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    static DateTime MinValue();
    static DateTime MaxValue();
    // None when a part is out of range (including Feb 29 of a common year).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole seconds since the Unix epoch, rounded down.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime operator+(const TimeSpan& span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(const TimeSpan& span) const;
    TimeSpan operator-(const DateTime& other) const;

    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // The first pattern that matches.
    static std::optional<DateTime> ParseExact(std::string_view text,
                                              std::initializer_list<std::string_view> patterns);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
