/*
 * Pins down calendar arithmetic, Unix time, and formatting and parsing by pattern. The calendar
 * table is checked both ways, from date to seconds or text and back, so an error in one direction
 * can't hide. Arithmetic that leaves the range is expected to stop at the first or last date,
 * while impossible parts or text give an empty result. Patterns with unsupported tokens also write
 * an error to the log.
 */
#include "engine/format/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kSaved = "yyyy/MM/dd HH:mm:ss";
constexpr std::string_view kIso = "yyyy-MM-ddTHH:mm:ssZ";

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            int millisecond = 0) {
    // value() throws when the parts form no real date, so a mistyped date fails the test instead
    // of comparing as empty.
    return DateTime::FromParts(year, month, day, hour, minute, second, millisecond).value();
}

TEST(DateTime, CalendarUnixSecondsAndDayOfWeek) {
    // The rows sit at the edges: the epoch, one second before it (-1), the leap day of 2000, and
    // the first and last years that can be represented.
    const struct {
        DateTime date;
        std::int64_t unixSeconds;
        DayOfWeek day;
        const char* saved;
    } cases[] = {
        {At(1970, 1, 1), 0, DayOfWeek::Thursday, "1970/01/01 00:00:00"},
        {At(2024, 3, 5, 14, 7, 9), 1709647629, DayOfWeek::Tuesday, "2024/03/05 14:07:09"},
        {At(2000, 2, 29, 23, 59, 59), 951868799, DayOfWeek::Tuesday, "2000/02/29 23:59:59"},
        {At(1969, 12, 31, 23, 59, 59), -1, DayOfWeek::Wednesday, "1969/12/31 23:59:59"},
        {At(1, 1, 1), -62135596800, DayOfWeek::Monday, "0001/01/01 00:00:00"},
        {At(9999, 12, 31, 23, 59, 59), 253402300799, DayOfWeek::Friday, "9999/12/31 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.ToUnixSeconds(), c.unixSeconds) << c.saved;
        EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds), c.date) << c.saved;
        EXPECT_EQ(c.date.DayOfWeek(), c.day) << c.saved;
        EXPECT_EQ(c.date.Format(kSaved), c.saved);
        EXPECT_EQ(DateTime::ParseExact(c.saved, kSaved), c.date) << c.saved;
    }
    const DateTime date = At(2024, 12, 31, 8, 9, 10, 250);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 12);
    EXPECT_EQ(date.Day(), 31);
    EXPECT_EQ(date.Hour(), 8);
    EXPECT_EQ(date.Minute(), 9);
    EXPECT_EQ(date.Second(), 10);
    EXPECT_EQ(date.Millisecond(), 250);
    // 2024 is a leap year, so its last day is number 366.
    EXPECT_EQ(date.DayOfYear(), 366);
    EXPECT_EQ(date.Date(), At(2024, 12, 31));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 8, 9, 10, 250));
    // Rounded down, also before the epoch.
    EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    // Milliseconds keep the fraction that whole seconds drop.
    EXPECT_EQ(At(1970, 1, 1, 0, 0, 0, 999).ToUnixMilliseconds(), 999);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709647629123).Format("yyyy-MM-dd HH:mm:ss.fff"),
              "2024-03-05 14:07:09.123");
}

TEST(DateTime, ArithmeticAndSaturation) {
    EXPECT_EQ(At(2024, 2, 28).AddDays(1), At(2024, 2, 29));
    EXPECT_EQ(At(2023, 2, 28).AddDays(1), At(2023, 3, 1));
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1));
    EXPECT_EQ(At(1970, 1, 1).AddSeconds(-1.5), At(1969, 12, 31, 23, 59, 58, 500));
    // 25 hours back from midnight crosses the whole of 29 February and ends at 23:00 on the 28th.
    EXPECT_EQ(At(2024, 3, 1).AddHours(-25), At(2024, 2, 28, 23));
    EXPECT_EQ(At(2024, 3, 1).AddMinutes(90), At(2024, 3, 1, 1, 30));
    EXPECT_EQ(At(2024, 3, 2) - At(2024, 3, 1), TimeSpan::FromDays(1));
    EXPECT_EQ(At(2024, 3, 1) + TimeSpan::FromSeconds(61), At(2024, 3, 1, 0, 1, 1));
    EXPECT_EQ(At(2024, 3, 1) - TimeSpan::FromDays(1), At(2024, 2, 29));
    EXPECT_LT(At(2024, 3, 1), At(2024, 3, 1, 0, 0, 1));

    // Past either end the date stays at that end rather than wrapping; a NaN amount leaves the
    // minimum unchanged.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(std::numeric_limits<double>::quiet_NaN()),
              DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()),
              DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()),
              DateTime::MinValue());
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1).has_value());
    // Centuries are leap years only when divisible by 400: 1600 has a 29 February, 1900 has none.
    EXPECT_TRUE(DateTime::FromParts(1600, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
}

TEST(DateTime, PatternsFormatAndParseBothWays) {
    // The fraction is cut to the number of f letters: 123 milliseconds show as .123 with fff and
    // as .1 with f.
    const DateTime date = At(2024, 3, 5, 4, 7, 9, 123);
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy/MM/dd HH:mm:ss", "2024/03/05 04:07:09"},
        {"yyyy-MM-ddTHH:mm:ssZ", "2024-03-05T04:07:09Z"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 04:07:09.123"},
        {"dd.MM.yyyy", "05.03.2024"},
        {"HH:mm:ss.f", "04:07:09.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(date.Format(c.pattern), c.text);
    }
    EXPECT_EQ(DateTime::ParseExact("2024-03-05T04:07:09Z", kIso), At(2024, 3, 5, 4, 7, 9));
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 04:07:09.123", "yyyy-MM-dd HH:mm:ss.fff"), date);
    // Seven f digits reach down to single ticks of 100 nanoseconds, so .1234567 is 1234567 ticks
    // past the second.
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 04:07:09.1234567", "yyyy-MM-dd HH:mm:ss.fffffff")
                      ->Ticks() %
                  TimeSpan::TicksPerSecond,
              1234567);
    // With a list, the text has to fit one of the patterns; the ISO form fails the first and fits
    // the second.
    EXPECT_EQ(DateTime::ParseExact("2024-03-05T04:07:09Z", {kSaved, kIso}),
              At(2024, 3, 5, 4, 7, 9));
    EXPECT_FALSE(DateTime::ParseExact("2024.03.05", {kSaved, kIso}).has_value());
}

TEST(DateTime, StrictParsingRejectsBadText) {
    // The texts break the pattern by missing padding or parts, surrounding spaces, wrong
    // separators or trailing characters, or hold a value out of range such as 30 February, hour 24
    // or second 60.
    for (const char* bad : {"", "2024/3/5 14:07:09", "2024/03/05 14:07", "2024/03/05 14:07:09 ",
                            " 2024/03/05 14:07:09", "2024-03-05 14:07:09", "2024/02/30 00:00:00",
                            "2023/02/29 00:00:00", "2024/13/01 00:00:00", "2024/00/01 00:00:00",
                            "2024/01/01 24:00:00", "2024/01/01 23:60:00", "2024/01/01 23:59:60",
                            "0000/01/01 00:00:00", "2024/01/01 00:00:0x", "+024/01/01 00:00:00",
                            "2024/01/01T00:00:00", "2024/01/01 00:00:00Z"}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, kSaved).has_value()) << '"' << bad << '"';
    }
    // The Z in the pattern is a required character, so leaving it out of the text is an error.
    EXPECT_FALSE(DateTime::ParseExact("2024-03-05T04:07:09", kIso).has_value());
}

TEST(DateTime, UnsupportedPatternTokensAreReported) {
    LogCapture capture;
    EXPECT_FALSE(DateTime::ParseExact("24/03/05", "yy/MM/dd").has_value());
    EXPECT_EQ(At(2024, 3, 5).Format("d MMM yyyy"), "");
    // One report comes from parsing and one from formatting, which signals the failure with an
    // empty string.
    EXPECT_EQ(capture.Count("Unsupported date pattern"), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "yy/MM/dd"));
}

}  // namespace
}  // namespace engine
