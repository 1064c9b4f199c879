/*
 * Checks how VantrelDebug trims an exception report and how it gathers reports before sending
 * them. Trimming is tested on its own with repeated characters of one, two and four bytes. The
 * flush tests use a clock that the test moves by hand: a report goes out at once if the last flush
 * is long enough ago, otherwise it waits for a later report to take it along.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdk/VantrelDebug.h"

namespace game::testing {
namespace {

using LogType = VantrelDebug::LogType;

std::string Repeat(const std::string& unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += unit;
    }
    return text;
}

TEST(VantrelDebugTrim, TheStackTraceGoesFirstThenTheMessageAndNoCharacterIsSplit) {
    // The expected lengths add up to 9000 characters with the scene, whose name "CampHub_10" has
    // 10. A message of 8000 leaves 9000 - 10 - 8000 = 990 for the stack; a message of 9500 is cut
    // to 8990 and leaves the stack nothing.
    const struct Case {
        const char* name;
        std::string unit;  // one character
        std::size_t message;
        std::size_t stack;
        std::size_t messageAfter;
        std::size_t stackAfter;
    } cases[] = {
        {"within the bound", "m", 100, 200, 100, 200},
        {"exactly the bound", "m", 8000, 990, 8000, 990},
        {"the stack cut", "m", 8000, 2000, 8000, 990},
        {"the message cut, no stack", "m", 9500, 100, 8990, 0},
        {"a message filling the room", "m", 8990, 50, 8990, 0},
        {"two-byte characters", "\xC3\xA9", 9500, 10, 8990, 0},
        {"four-byte characters in the stack", "\xF0\x9F\x94\xA5", 8000, 2000, 8000, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record =
            VantrelDebug::Trimmed("CampHub_10", Repeat(c.unit, c.message), Repeat(c.unit, c.stack));
        EXPECT_EQ(VantrelDebug::Characters(record.exception), c.messageAfter);
        EXPECT_EQ(VantrelDebug::Characters(record.stackTrace), c.stackAfter);
        // Lengths count characters, not bytes: 8990 two-byte characters are 17980 bytes. A
        // remainder would mean that the cut fell inside one.
        EXPECT_EQ(record.exception.size() % c.unit.size(), 0U) << "a cut inside a character";
        EXPECT_EQ(record.stackTrace.size() % c.unit.size(), 0U) << "a cut inside a character";
        EXPECT_EQ(record.scene, "CampHub_10");
    }
}

class VantrelDebugFlush : public ::testing::Test {
protected:
    std::vector<std::string> Sent() const {
        std::vector<std::string> messages;
        for (const std::string& context : sent) {
            messages.push_back(nlohmann::json::parse(context)["exception"]);
        }
        return messages;
    }

    // Late enough for the first report to be sent at once; a report at 2.0 would wait. The members
    // used by the callbacks stand before debug, so they outlive it.
    double now = 60.0;
    std::vector<std::string> sent;
    VantrelDebug debug{[this](const std::string& name, const std::string& context) {
                           EXPECT_EQ(name, "unity_exception");
                           sent.push_back(context);
                       },
                       [] { return std::string("CampHub"); }, [this] { return now; }};
};

TEST_F(VantrelDebugFlush, OneErrorTenTimesInASecondIsSentOnceAndOnceMoreWithTheNextLateReport) {
    // The reports run from 60.0 to 60.9. The first is sent, the second waits and the other eight
    // match the waiting one.
    for (int i = 0; i < 10; ++i) {
        now = 60.0 + i * 0.1;
        debug.LogCallback("boom", "at Camp", LogType::Exception);
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{"boom"});
    EXPECT_EQ(debug.Waiting().size(), 1U) << "the second report waits; the rest are its copies";

    now = 63.0;
    debug.LogCallback("other", "", LogType::Exception);
    EXPECT_EQ(Sent().size(), 1U) << "still within five seconds of the flush";

    // 5.5 seconds after the flush at 60.0, so this report goes out together with the two waiting
    // ones, oldest first.
    now = 65.5;
    debug.LogCallback("late", "", LogType::Exception);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"boom", "boom", "other", "late"}));
    EXPECT_TRUE(debug.Waiting().empty());
    // ordered_json keeps the keys as they were sent, so the order scene, exception, stackTrace is
    // checked as well.
    EXPECT_EQ(nlohmann::ordered_json::parse(sent.front()).dump(),
              R"({"scene":"CampHub","exception":"boom","stackTrace":"at Camp"})");
}

// At 60.0 an exception would go out at once, so an empty list shows that the type alone held these
// back.
TEST_F(VantrelDebugFlush, OnlyExceptionsAreReported) {
    for (const LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log}) {
        debug.LogCallback("not reported", "", type);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(debug.Waiting().empty());
}

TEST_F(VantrelDebugFlush, AFailingSendIsLoggedAndTheOthersStillGo) {
    int sends = 0;
    VantrelDebug failing(
        [&](const std::string&, const std::string& context) {
            // Counted before the throw, so the failing send is among the three.
            ++sends;
            if (context.find("first") != std::string::npos) {
                throw std::runtime_error("plugin down");
            }
        },
        {}, [this] { return now; });
    now = 2.0;
    failing.LogCallback("first", "", LogType::Exception);
    failing.LogCallback("second", "", LogType::Exception);
    // The first two reports were still waiting at 2.0; the third one now sets off all three sends.
    now = 10.0;
    failing.LogCallback("third", "", LogType::Exception);
    EXPECT_EQ(sends, 3);
    // The report whose send failed is not kept for another try.
    EXPECT_TRUE(failing.Waiting().empty());
}

}  // namespace
}  // namespace game::testing
