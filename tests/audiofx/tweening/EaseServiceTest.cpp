/*
 * Checks the easing service in three ways: values at chosen times, calls to a custom function, and
 * sampling into a curve. The table runs each case through both Evaluate and the function from
 * ToEaseFunction, so the two routes have to agree.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "audiofx/tweening/EaseService.h"

namespace game {
namespace {

// Time and duration share one unit, and the expected value is the eased progress for time divided
// by duration.
struct EaseCase {
    const char* name;
    EaseTypeId ease;
    float time;
    float duration;
    float expected;
};

class EaseServiceTest : public ::testing::TestWithParam<EaseCase> {
protected:
    EaseService eases;
};

TEST_P(EaseServiceTest, EvaluatesTheKindWithTheDefaults) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(eases.Evaluate(c.ease, {}, c.time, c.duration), c.expected) << c.name;
    // The defaults that Evaluate fills in by itself, overshoot 1.70158 and period 0, are passed by
    // hand here.
    EXPECT_FLOAT_EQ(eases.ToEaseFunction(c.ease)(c.time, c.duration, 1.70158f, 0.0f), c.expected)
        << c.name;
}

// OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. The exponential ends need special handling: the
// bare formula gives 2^-10, about 0.001, at the start of InExpo, and about 0.999 for OutExpo at
// 0.99995, where exactly 1 is expected.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EaseServiceTest,
    ::testing::Values(EaseCase{"Unset eases as OutQuad", EaseTypeId::Unset, 0.5f, 1.0f, 0.75f},
                      EaseCase{"an unknown number eases as OutQuad", static_cast<EaseTypeId>(99),
                               0.5f, 1.0f, 0.75f},
                      EaseCase{"InExpo starts at exactly 0", EaseTypeId::InExpo, 0.0f, 1.0f, 0.0f},
                      EaseCase{"OutExpo ends at exactly 1 near the end", EaseTypeId::OutExpo,
                               0.99995f, 1.0f, 1.0f},
                      EaseCase{"OutBounce ends at 1", EaseTypeId::OutBounce, 1.0f, 1.0f, 1.0f},
                      EaseCase{"InOutBack is half way at half time", EaseTypeId::InOutBack, 0.5f,
                               1.0f, 0.5f},
                      EaseCase{"Linear over two seconds", EaseTypeId::Linear, 1.0f, 2.0f, 0.5f}));

TEST(EaseServiceCustom, OnlyTheCustomKindCallsTheGivenFunctionWithTheDefaults) {
    EaseService eases;
    std::vector<float> overshoots;
    std::vector<float> periods;
    // Records its arguments and returns a constant that a linear ease at half time would not give.
    const EaseFunction spy = [&](float, float, float overshoot, float period) {
        overshoots.push_back(overshoot);
        periods.push_back(period);
        return 0.25f;
    };
    EXPECT_FLOAT_EQ(eases.Evaluate(EaseTypeId::INTERNAL_Custom, spy, 0.5f, 1.0f), 0.25f);
    ASSERT_EQ(overshoots.size(), 1u);
    EXPECT_FLOAT_EQ(overshoots[0], 1.70158f);
    EXPECT_FLOAT_EQ(periods[0], 0.0f);

    EXPECT_FLOAT_EQ(eases.Evaluate(EaseTypeId::Linear, spy, 0.5f, 1.0f), 0.5f);
    // Still one call: a function passed along with a built-in kind is left unused.
    EXPECT_EQ(overshoots.size(), 1u);
}

TEST(EaseServiceCurve, SamplesTheEaseWithTheAmplitudeAsAnOffset) {
    EaseService eases;
    // Four intervals give five keys, both ends included. The amplitude is added and not
    // multiplied: at 0.25 the value is 0.25 + 0.5 = 0.75.
    const engine::AnimationCurve curve =
        eases.EaseToAnimationCurve(eases.ToEaseFunction(EaseTypeId::Linear), 0.5f, 4);
    const std::vector<std::pair<float, float>> expected{
        {0.0f, 0.5f}, {0.25f, 0.75f}, {0.5f, 1.0f}, {0.75f, 1.25f}, {1.0f, 1.5f}};
    ASSERT_EQ(curve.Keys().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(curve.Keys()[i].time, expected[i].first);
        EXPECT_FLOAT_EQ(curve.Keys()[i].value, expected[i].second);
    }
    // A negative count yields an empty curve.
    EXPECT_TRUE(eases.EaseToAnimationCurve(eases.ToEaseFunction(EaseTypeId::Linear), 0.0f, -1)
                    .Keys()
                    .empty());
}

}  // namespace
}  // namespace game
