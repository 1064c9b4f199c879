/*
 * Checks a piecewise Hermite curve at its keys, between them and outside their time range, then
 * edits a curve key by key. A keyframe is written as time, value, in tangent, out tangent. A
 * segment starts with the out tangent of its left key and ends with the in tangent of its right
 * key. Outside the keys the nearest end value holds.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, HermiteEvaluationAtAndBetweenKeys) {
    const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve sloped({Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 0, 0}});
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve threeKeys({Keyframe{2, 5, 0, 0}, Keyframe{0, 1, 0, 0},
                                    Keyframe{1, 3, 0, 0}});  // sorted on construction
    // With flat ends the curve is 3t^2 - 2t^3, so a quarter gives 0.1875 - 0.03125 = 0.15625. An
    // out tangent of 2 adds 2 * 0.125 at the middle and lifts 0.5 to 0.75.
    const struct {
        const char* name;
        const AnimationCurve& curve;
        float time, expected;
    } cases[] = {
        {"flat ends, key", eased, 0.0f, 0.0f},
        {"flat ends, quarter", eased, 0.25f, 0.15625f},
        {"flat ends, middle", eased, 0.5f, 0.5f},
        {"flat ends, last key", eased, 1.0f, 1.0f},
        {"out tangent 2, middle", sloped, 0.5f, 0.75f},
        {"linear", linear, 0.5f, 2.5f},
        {"linear, middle", linear, 1.0f, 5.0f},
        {"middle key", threeKeys, 1.0f, 3.0f},
        {"second segment", threeKeys, 1.5f, 4.0f},
        {"before first key", linear, -3.0f, 0.0f},
        {"after last key", linear, 7.0f, 10.0f},
        {"after last of unsorted", threeKeys, 9.0f, 5.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe{1, 7, 0, 0}}).Evaluate(-5.0f), 7.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({Keyframe{0, 1, 0, inf}, Keyframe{1, 4, 0, 0}});
    // The step holds 1 up to the next key but not at it: time 1 already reads 4.
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 4.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.LastKeyTime(), 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{2.0f, 20.0f, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey(2.0f, 99.0f), -1);  // a key already sits there
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.LastKeyTime(), 3.0f);
    // The refused key must not overwrite the old one, so this reads 20 and not 99.
    EXPECT_EQ(curve.Evaluate(2.0f), 20.0f);
    curve.RemoveKey(2);
    // Two keys remain after the first removal, so index 7 is out of range and is ignored.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.LastKeyTime(), 2.0f);
}

}  // namespace
}  // namespace engine
