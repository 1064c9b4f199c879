/*
 * Checks how ranges declared on schema fields treat values outside them, in a single record and in
 * records within a list. Each read goes through FromJson while a LogCapture collects the errors,
 * so the tests can compare the resulting values with the messages. Reading still succeeds when a
 * range refuses a value; only the log tells of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/schema/Record.h"

namespace schema_test {
namespace {

using namespace engine;

struct Tuning {
    float multiplier = 1.0F;
    int amount = 0;
    int level = 5;
    static void Describe(Schema<Tuning>& s) {
        // No policy is named here, so a value outside is dropped and the member keeps what it
        // held: 1e30 leaves the multiplier at 1.
        s.Field("multiplier", &Tuning::multiplier).InRange(0, 100);
        s.Field("amount", &Tuning::amount).AtLeast(0);
        // Clamp takes the nearest bound instead of keeping the old value: 99 becomes 30 and -2
        // becomes 1, not the default 5.
        s.Field("level", &Tuning::level).InRange(1, 30, OutOfRange::Clamp);
    }
};

struct Rack {
    std::vector<Tuning> tunings;
    static void Describe(Schema<Rack>& s) { s.Field("tunings", &Rack::tunings); }
};

// A value a member's range refuses is no failed read: the rest is read, the member keeps its
// default or takes the clamp, and one error names the file, the member and the fallback.
TEST(FieldRange, OutOfRangeValuesAreRefusedOrClampedAndNamedWithTheirFile) {
    struct Case {
        const char* json;
        float multiplier;
        int amount;
        int level;
        const char* logged;  // empty: nothing
    };
    const std::vector<Case> cases{
        {R"({"multiplier":2.5,"amount":7,"level":30})", 2.5F, 7, 30, ""},
        {R"({"multiplier":2,"amount":-5})", 2.0F, 0, 5,
         "tuning.json: amount: -5 refused (below 0), using 0"},
        {R"({"multiplier":1e30,"amount":3})", 1.0F, 3, 5,
         "tuning.json: multiplier: 1e30 refused (above 100), using 1"},
        {R"({"multiplier":"NaN"})", 1.0F, 0, 5,
         "tuning.json: multiplier: NaN refused (not a finite number), using 1"},
        {R"({"multiplier":"-Infinity"})", 1.0F, 0, 5,
         "tuning.json: multiplier: -Infinity refused (not a finite number), using 1"},
        {R"({"level":99})", 1.0F, 0, 30, "tuning.json: level: 99 refused (above 30), using 30"},
        {R"({"level":-2})", 1.0F, 0, 1, "tuning.json: level: -2 refused (below 1), using 1"},
    };
    // A refused range is handled alike in both modes, so strict reading does not turn it into a
    // failure.
    for (const ReadMode mode : {ReadMode::Strict, ReadMode::Lenient}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.json) + (mode == ReadMode::Lenient ? " lenient" : ""));
            // A fresh capture and a fresh record for each case keep messages and values from
            // carrying over into the next.
            LogCapture log;
            Tuning tuning;
            const ReadResult result =
                FromJson(c.json, tuning, ReadOptions{.mode = mode, .source = "tuning.json"});
            ASSERT_TRUE(result) << result.error;
            EXPECT_FLOAT_EQ(tuning.multiplier, c.multiplier);
            EXPECT_EQ(tuning.amount, c.amount);
            EXPECT_EQ(tuning.level, c.level);
            std::vector<std::string> errors;
            for (const LogEntry& entry : log.Entries()) {
                errors.push_back(entry.message);
            }
            // Compares the whole list, so a second message for the same value would fail the test
            // as well.
            EXPECT_EQ(errors, *c.logged == '\0' ? std::vector<std::string>{}
                                                : std::vector<std::string>{c.logged});
        }
    }
}

TEST(FieldRange, ARefusedValueKeepsWhatTheRecordHeldAndTheListEntryNamesItsPlace) {
    LogCapture log;
    Rack rack;
    ASSERT_TRUE(FromJson(R"({"tunings":[{"amount":4},{"amount":-1,"level":7}]})", rack,
                         ReadOptions{.source = "rack.json"}));
    ASSERT_EQ(rack.tunings.size(), 2u);
    // The entry is a new Tuning, so the value it falls back to is the type's default 0.
    EXPECT_EQ(rack.tunings[1].amount, 0);
    EXPECT_EQ(rack.tunings[1].level, 7) << "the entry's other members are read";
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "rack.json: tunings[1].amount: -1 refused (below 0), using 0"));

    Tuning held;
    // Differs from the default 0, so the check below can tell a kept value from a reset one.
    held.amount = 12;
    ASSERT_TRUE(FromJson(R"({"amount":-3})", held));
    EXPECT_EQ(held.amount, 12) << "a read over a record keeps its value, not the type's default";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "amount: -3 refused (below 0), using 12"));
}

}  // namespace
}  // namespace schema_test
