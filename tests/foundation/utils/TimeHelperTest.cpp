/*
 * Checks the time helper, which reads and writes saved dates, measures elapsed and remaining
 * seconds and writes durations as text, and the conversions between dates and Unix seconds. The
 * helper is one shared object: the fixture attaches a stopped clock before each test and detaches
 * it afterwards, and tests move time by setting clock.now. Unit names come from a table of texts
 * passed in with each formatting call.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/DateConversions.h"
#include "foundation/utils/TimeHelper.h"
#include "support/FakeLocalization.h"
#include "support/FakeTimeService.h"

namespace game {
namespace {

engine::DateTime Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, s);
}

// A clock standing at `now`; nothing else of the service is used by the helper.
struct StoppedClock : test_support::FakeTimeService {
    StoppedClock() { now = Date(2024, 3, 5, 14, 7, 9); }
};

// The few unit texts the helper asks for.
struct TableTexts : test_support::FakeLocalization {
    TableTexts() {
        texts = {{"DAY_SHORT", "d"},    {"HOUR_SHORT", "h"}, {"MINUTE_SHORT", "m"},
                 {"SECOND_SHORT", "s"}, {"DAY_FULL", "day"}, {"DAYS", "days"}};
    }
};

class TimeHelperTest : public ::testing::Test {
protected:
    // The helper outlives the fixture and goes on reading this clock, so it must let go before the
    // member dies; the destructor body runs while clock still exists. A test may have detached it
    // already, so a second detach has to be accepted.
    TimeHelperTest() { helper.AttachTimeService(clock); }
    ~TimeHelperTest() override { helper.DetachTimeService(clock); }

    StoppedClock clock;
    TableTexts texts;
    TimeHelper& helper = Helper::Time();
};

TEST_F(TimeHelperTest, SavedDateTextsReadAndWriteTheInvariantForm) {
    engine::LogCapture log;
    EXPECT_EQ(helper.GetParsedDateTime("2024/03/05 14:07:09"), Date(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(helper.ToFormattedDateTime(Date(2024, 3, 5, 14, 7, 9)), "2024/03/05 14:07:09");
    clock.now = Date(2031, 12, 1, 3, 4, 5);
    EXPECT_EQ(helper.GetFormattedDateTimeNow(), "2031/12/01 03:04:05");
    // An empty text gives the current time without a log entry, unlike the damaged texts in the
    // next test.
    EXPECT_EQ(helper.GetParsedDateTime(""), clock.now);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TimeHelperTest, AnUnreadableSavedDateIsLoggedAndCountsFromNow) {
    const char* damaged[] = {"05.03.2024 14:07:09", "2024/3/5 14:07:09", "2024/02/30 10:00:00",
                             "2024/03/05 14:07:09Z", "garbage"};
    for (const char* text : damaged) {
        engine::LogCapture log;
        EXPECT_EQ(helper.GetParsedDateTime(text), clock.now) << text;
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Error,
            std::string("GetParsedDateTime couldn't parse,dateString = ") + text + "\n"))
            << text;
        EXPECT_EQ(helper.TimePassedSince(std::string_view(text)), 0) << text;
    }
}

TEST_F(TimeHelperTest, ElapsedAndRemainingSecondsAreWholeAndTruncatedTowardZero) {
    const engine::DateTime now = clock.now;
    const std::int64_t nowUnix = now.ToUnixSeconds();
    EXPECT_EQ(helper.TimePassedSince(helper.ToFormattedDateTime(now.AddHours(1))), -3600);
    EXPECT_EQ(helper.TimePassedSince(nowUnix + 3600), -3600);
    // The start lies 700 seconds back and the span is 600, so 600 - 700 gives -100: an overdue
    // span is not raised to zero.
    EXPECT_EQ(helper.GetSecondsLeft(helper.ToFormattedDateTime(now.AddSeconds(-700)), 600), -100);

    clock.now = now.AddSeconds(10.7);
    EXPECT_EQ(helper.TimePassedSince(nowUnix), 10);
    // The clock now stands half a second before the start. Rounding it down to a whole second
    // first would give -1, so the fraction must be cut after the subtraction.
    clock.now = now.AddSeconds(-0.5);
    EXPECT_EQ(helper.TimePassedSince(nowUnix), 0);  // not -1
}

TEST_F(TimeHelperTest, SecondsToFormattedTime) {
    struct Case {
        double seconds;
        bool excludeSecondsInMinutes;
        bool excludeSecondsInHours;
        const char* expected;
    };
    // Units that are zero are left out, so 3605 is 1h 5s. 93784 is 86400 + 7200 + 180 + 4, and the
    // hour flag drops the 4 seconds here too, although days lead. A whole number of days is
    // written as total seconds instead.
    const Case cases[] = {
        {3725, false, true, "1h 2m"},     {3725, false, false, "1h 2m 5s"},
        {3605, false, false, "1h 5s"},    {125, false, true, "2m 5s"},
        {125, true, true, "2m"},          {120, false, true, "2m"},
        {93784, false, true, "1d 2h 3m"}, {42, false, true, "42s"},
        {42.9, false, true, "42s"},       {86400, false, true, "86400s"},
        {172800, false, true, "172800s"}, {0, false, true, "0s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helper.SecondsToFormattedTime(c.seconds, texts, c.excludeSecondsInMinutes,
                                                c.excludeSecondsInHours),
                  c.expected)
            << c.seconds;
    }
}

TEST_F(TimeHelperTest, CompactAndFancyTimeLeftTexts) {
    struct Case {
        double seconds;
        const char* compact;
        const char* fancy;
    };
    // At most two units are shown, the largest ones. A zero second unit is dropped after minutes
    // and days but kept after hours, and texts with days end in a space, which callers joining
    // them must expect.
    const Case cases[] = {
        {0, "0s", "0s"},
        {-30, "0s", "0s"},
        {59.9, "59s", "59s"},
        {60, "1m", "1m"},
        {61, "1m 1s", "1m 1s"},
        {3600, "1h 0m", "1h 0m"},
        {3725, "1h 2m", "1h 2m"},
        {86400, "1d ", "1 day "},
        {93784, "1d 2h ", "1 day 2h "},
        {3 * 86400 + 4 * 3600, "3d 4h ", "3 days 4h "},
    };
    for (const Case& c : cases) {
        const engine::TimeSpan span = engine::TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(Extensions::ToFormattedString(span, texts), c.compact) << c.seconds;
        EXPECT_EQ(helper.ConvertTimeSpanToFancyString(span, texts), c.fancy) << c.seconds;
    }
}

TEST_F(TimeHelperTest, FancyReplacementsReachLettersInsideLocalizedWords) {
    texts.texts["HOUR_SHORT"] = "hr";
    texts.texts["DAY_FULL"] = "dimanche";  // its own "m" and "h" are replaced as well
    texts.texts["MINUTE_SHORT"] = "min";
    // The 26 hours are first written as 1d 2hr, then d, h and m are replaced wherever they stand:
    // dimanche turns into diminanchre, and hr, which already holds an h, into hrr.
    EXPECT_EQ(helper.ConvertTimeSpanToFancyString(engine::TimeSpan::FromHours(26), texts),
              "1 diminanchre 2hrr ");
}

TEST_F(TimeHelperTest, RealUnscaledDeltaTimeIgnoresTheScaleAndIsZeroAtScaleZero) {
    engine::Time::ResetForTests();
    const float scales[] = {1.0F, 2.0F, 0.5F, engine::Mathf::Epsilon};
    for (float scale : scales) {
        engine::Time::SetTimeScale(scale);
        engine::Time::BeginFrame(0.25F);
        EXPECT_FLOAT_EQ(helper.RealUnscaledDeltaTime(), 0.25F) << scale;
    }
    engine::Time::SetTimeScale(0.0F);
    engine::Time::BeginFrame(0.25F);
    EXPECT_EQ(helper.RealUnscaledDeltaTime(), 0.0F);
    // The time scale is shared by all tests in the process, so the zero must not be left behind.
    engine::Time::ResetForTests();
}

TEST_F(TimeHelperTest, OnlyTheAttachedServiceCanDetachItself) {
    StoppedClock other;
    // This service was never attached, so the call must leave the helper on the fixture's clock.
    helper.DetachTimeService(other);
    EXPECT_EQ(helper.GetParsedDateTime(""), clock.now);
    helper.DetachTimeService(clock);
    EXPECT_THROW(helper.GetFormattedDateTimeNow(), std::logic_error);
}

TEST(DateConversions, UnixSecondsRoundTripAndReadClockValuesAsUtc) {
    const std::int64_t values[] = {0, 1, -1, 1'700'000'000, 253'402'300'799};
    for (std::int64_t x : values) {
        EXPECT_EQ(Extensions::ToUnixTimeSeconds(Extensions::ToDateTime(x)), x) << x;
    }
    EXPECT_EQ(Extensions::ToDateTime(1'709'647'629), Date(2024, 3, 5, 14, 7, 9));
    const engine::DateTime noon = Date(2024, 3, 5, 12);
    EXPECT_EQ(Extensions::ToDateTimeOffset(noon).ToUnixTimeSeconds(), noon.ToUnixSeconds());
    // Noon at an offset of two hours is 10:00 UTC, hence 7200 seconds less; without an offset the
    // value is read as UTC.
    EXPECT_EQ(
        Extensions::ToDateTimeOffset(noon, engine::TimeSpan::FromHours(2)).ToUnixTimeSeconds(),
        noon.ToUnixSeconds() - 7200);
}

}  // namespace
}  // namespace game
