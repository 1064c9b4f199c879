/*
 * Checks the easing functions against worked-out values: a table of default shapes, then cases
 * with their own overshoot and period, exact end values, custom functions and eases built from a
 * curve. EvaluateEase takes elapsed time and duration and returns the eased progress, which can
 * leave the range 0 to 1 for back and elastic shapes. The tests share no state beyond the constant
 * table.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

// One ease with its expected progress at five evenly spaced times. InQuad at 0.25, for example, is
// 0.25 x 0.25 = 0.0625.
struct EaseRow {
    Ease ease;
    std::array<float, 5> values;  // at time 0, 0.25, 0.5, 0.75, 1 of a 1 s ease
};

// Expected values worked out from the ease formulas with the default overshoot and period.
const EaseRow kDefaultRows[] = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, {0.0f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.0055243f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.0317542f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.0055243f, -0.0528837f, -0.1223789f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.7008444f, 0.9783663f, 1.0055243f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.0257967f, 0.5f, 1.0018578f, 1.0f}},
    {Ease::InBack, {0.0f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.0996818f, 0.5f, 1.0996818f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.0273438f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    // The flash count is the overshoot (1.70158 flashes), so a flash does not end at 1.
    {Ease::Flash, {0.0f, 0.425395f, 0.85079f, 0.723815f, 0.29842f}},
    {Ease::InFlash, {0.0f, 0.1809609f, 0.7238436f, 0.5239082f, 0.0890545f}},
    {Ease::OutFlash, {0.0f, 0.6698291f, 0.9777364f, 0.9237218f, 0.5077855f}},
    {Ease::InOutFlash, {0.0f, 0.3619218f, 0.9554728f, 0.8474437f, 0.178109f}},
    // Unset and numbers outside the list ease as OutQuad.
    {Ease::Unset, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {static_cast<Ease>(99), {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
};

TEST(EaseTest, DefaultParametersHitTheFormulaValues) {
    // Must keep the order and number of EaseRow::values, since one index reads both.
    constexpr float times[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseRow& row : kDefaultRows) {
        for (int i = 0; i < 5; ++i) {
            // The table holds about seven decimals, so an exact comparison would fail on rounding
            // alone.
            EXPECT_NEAR(EvaluateEase(row.ease, times[i], 1.0f), row.values[i], 2e-6f)
                << "ease " << static_cast<int>(row.ease) << " at " << times[i];
            // The shape does not depend on the duration's length.
            EXPECT_NEAR(EvaluateEase(row.ease, times[i] * 4.0f, 4.0f), row.values[i], 2e-5f)
                << "ease " << static_cast<int>(row.ease) << " over 4 s at " << times[i] * 4;
        }
    }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodAreHonoured) {
    // What overshoot means depends on the family: the pull past the end for back eases, the
    // amplitude for elastic ones and the number of flashes for flash eases.
    struct Case {
        Ease ease;
        float overshoot;
        float period;
        float time;
        float expected;
    };
    // OutBack is u x u x ((s + 1) x u + s) + 1 with u = time - 1. For s = 3 at 0.5 that is 0.25 x
    // (-2 + 3) + 1 = 1.25. The elastic case has a size of 2^-5 = 0.03125 at half time, which an
    // amplitude of 0.5 would halve if it were not raised to 1.
    const Case cases[] = {
        {Ease::OutBack, 3.0f, 0.0f, 0.25f, 1.0f},
        {Ease::OutBack, 3.0f, 0.0f, 0.5f, 1.25f},
        {Ease::OutBack, 3.0f, 0.0f, 0.75f, 1.125f},
        // Amplitude below 1 counts as 1 with a quarter-period phase.
        {Ease::InElastic, 0.5f, 0.2f, 0.5f, -0.03125f},
        // A negative period weights the flashes by their index.
        {Ease::Flash, 1.5f, -0.5f, 0.25f, 0.3125f},
        {Ease::Flash, 1.5f, -0.5f, 0.5f, 0.625f},
        {Ease::Flash, 1.5f, -0.5f, 0.75f, 1.0f},
        {Ease::OutFlash, 1.5f, -0.5f, 0.3f, 0.58125f},
        // A positive period lifts towards 1; the result never exceeds 1.
        {Ease::Flash, 3.0f, 0.5f, 0.25f, 0.9583333f},
        {Ease::Flash, 3.0f, 0.5f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.time, 1.0f, c.overshoot, c.period), c.expected, 2e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.time;
    }
}

TEST(EaseTest, ExpoEndsAreExact) {
    // The power formula alone gives 2^-10, about 0.001, at time 0, so the start has to be a case
    // of its own.
    EXPECT_EQ(EvaluateEase(Ease::InExpo, 0.0f, 1.0f), 0.0f);
    // Here 1 - 2^-9.9995 would be about 0.999. Exactly 1 is expected, so a time this close to the
    // end counts as the end.
    EXPECT_EQ(EvaluateEase(Ease::OutExpo, 0.99995f, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(Ease::OutBounce, 1.0f, 1.0f), 1.0f);
}

TEST(EaseTest, CustomFunctionIsUsedOnlyForTheCustomKind) {
    // The start values differ from the expected defaults, so the checks below fail if the custom
    // function is not called or is not given them.
    float seenOvershoot = 0.0f;
    float seenPeriod = -1.0f;
    const EaseFunction custom = [&](float time, float duration, float s, float p) {
        seenOvershoot = s;
        seenPeriod = p;
        return time / duration * 2.0f;
    };
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::INTERNAL_Custom, custom, 0.25f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(seenOvershoot, 1.70158f);
    EXPECT_FLOAT_EQ(seenPeriod, 0.0f);
    // The custom function would give 0.5 here; 0.25 shows that it was ignored.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, custom, 0.25f, 1.0f), 0.25f);
    // A custom kind without a function falls back to OutQuad.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::INTERNAL_Custom, EaseFunction{}, 0.5f, 1.0f), 0.75f);
}

TEST(EaseTest, CurveEaseSpansTheCurvesLastKeyTime) {
    // Keys over 0..2 s: the ease maps the tween's progress onto the whole curve.
    const EaseFunction ease = EaseFromCurve(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(ease(0.5f, 1.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(ease(3.0f, 4.0f, 0.0f, 0.0f), 0.75f);
}

}  // namespace
}  // namespace engine
