/*
 * Checks the JSON form of an AnimationCurve field: a plain array of keys that omits default
 * members, is sorted by time when read, and leaves the curve's length unchanged when refused.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/schema/Record.h"

namespace schema_test {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct Pulse {
    AnimationCurve curve{{Keyframe{0, 0, 0, 0}, Keyframe{1, 0, 0, 0}}};
    static void Describe(engine::Schema<Pulse>& s) { s.Field("curve", &Pulse::curve); }
};

TEST(CurveForm, ACurveIsItsArrayOfKeysAndReadsBackSortedByTime) {
    Pulse pulse;
    // The last number of a key is its outTangent. The first key's time and value are zero and so
    // are left out of the text.
    pulse.curve = AnimationCurve({Keyframe{0, 0, 0, 2}, Keyframe{0.5f, 1, 0, 0}});
    const std::string text = engine::ToJson(pulse);
    EXPECT_EQ(text, R"({"curve":[{"outTangent":2},{"time":0.5,"value":1}]})");

    Pulse read;
    // The later key comes first in the text, so finding 0.25 at index 0 proves the sorting.
    ASSERT_TRUE(
        engine::FromJson(R"({"curve":[{"time":1,"value":0},{"time":0.25,"value":1}]})", read));
    ASSERT_EQ(read.curve.Length(), 2);
    EXPECT_EQ(read.curve.Keys()[0].time, 0.25f);
    EXPECT_FLOAT_EQ(read.curve.Evaluate(0.25f), 1.0f);
}

TEST(CurveForm, AnythingButAnArrayOfKeysIsRefusedAndKeepsTheDefault) {
    for (const char* text :
         {R"({"curve":3})", R"({"curve":[{"time":"soon"}]})", R"({"curve":{"keys":[]}})"}) {
        SCOPED_TRACE(text);
        Pulse read;
        EXPECT_FALSE(engine::FromJson(text, read));
        EXPECT_EQ(read.curve.Length(), 2);
    }
}

}  // namespace
}  // namespace schema_test
