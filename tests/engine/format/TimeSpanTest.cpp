/*
 * Checks the text form, parsing, totals and behaviour at the limits of the tick count. Text beyond
 * the range is refused, whereas arithmetic and factory calls that leave it stop at its end.
 */
#include "engine/format/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(TimeSpan, TextFormBothWays) {
    constexpr auto ticksMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto ticksMin = std::numeric_limits<std::int64_t>::min();
    // A tick is 100 nanoseconds, hence the seven decimals, which appear only for a non-zero
    // fraction. 90061.25 seconds are 1 day, 1 hour, 1 minute, 1 second and a quarter. The minimum
    // is one tick larger in magnitude than the maximum, so its text can't be made by negating the
    // tick count first.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1, 1, 1, 1), "1.01:01:01"},
        {-TimeSpan::FromSeconds(90061.25), "-1.01:01:01.2500000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan(10, 23, 59, 59), "10.23:59:59"},
        {TimeSpan::FromMinutes(-5), "-00:05:00"},
        {TimeSpan::FromTicks(ticksMax), "10675199.02:48:05.4775807"},
        {TimeSpan::FromTicks(ticksMin), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpan, ParseAcceptsShortFormsAndRejectsBadText) {
    // A lone number counts days, and two parts are hours and minutes: 01:02 is 1 hour 2 minutes.
    const struct {
        const char* text;
        TimeSpan expected;
    } accepted[] = {
        {"1", TimeSpan::FromDays(1)},
        {"-3", TimeSpan::FromDays(-3)},
        {"01:02", TimeSpan(0, 1, 2, 0)},
        {"1:2:3", TimeSpan(0, 1, 2, 3)},
        {"2.03:04", TimeSpan(2, 3, 4, 0)},
        {"00:00:00.5", TimeSpan::FromMilliseconds(500)},
        {"00:00:00.0000001", TimeSpan::FromTicks(1)},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(TimeSpan::Parse(c.text), c.expected) << c.text;
    }
    // The last text is one tick above the maximum and is refused, not clamped. 1.02 fails because
    // days followed by a point need at least hours and minutes.
    for (const char* bad :
         {"", "-", "--1", "24:00:00", "00:60:00", "00:00:60", "1.", "1.24:00:00",
          "00:00:00.12345678", " 00:00:01", "00:00:01 ", "1:2:3:4", "abc", "1.02", "01:02:03.",
          "001:00:00", "10675200.00:00:00", "10675199.02:48:05.4775808"}) {
        EXPECT_FALSE(TimeSpan::Parse(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(TimeSpan, TotalsComponentsAndSaturation) {
    // 86400 + 7200 + 1800 + 15 + 0.5 = 95415.5 seconds, the basis of the totals below.
    const TimeSpan span(1, 2, 30, 15, 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 95415.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 95415.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 95415.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 95415.5 / 86400);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 95415500.0);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 15);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_EQ((-span).Days(), -1);
    EXPECT_EQ((-span).Duration(), span);
    EXPECT_EQ(span - span, TimeSpan::Zero());

    constexpr auto ticksMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), ticksMax);
    EXPECT_EQ((TimeSpan::FromTicks(ticksMax) + TimeSpan::FromTicks(1)).Ticks(), ticksMax);
    // The day count alone passes the limit of about 10.7 million days, so the result stops at the
    // maximum.
    EXPECT_EQ(TimeSpan(2147483647, 0, 0, 0).Ticks(), ticksMax);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1);  // nearest tick
}

}  // namespace
}  // namespace engine
