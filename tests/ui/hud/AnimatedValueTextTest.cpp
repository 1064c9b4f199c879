/*
 * Checks how an AnimatedValueText moves from one number to the next, shortens large ones and
 * flashes on a drop. Most tests first set a base value instantly through the third argument of
 * SetValue, then set a target that starts the count, and step frames until it lands. The text
 * shown and CurrentValue are checked separately, because the text may be a short form of the
 * number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/ui/hud/HudFixture.h"

namespace game::testing {
namespace {

class AnimatedValueTextTest : public HudFixture {
protected:
    // Steps frames until the count ends or `seconds` pass; returns the texts shown on the way.
    std::set<std::string> RunCount(AnimatedValueText& value, float seconds) {
        // A set merges repeated texts, so its size is the number of distinct texts shown, not the
        // number of frames.
        std::set<std::string> shown;
        // The time limit keeps a count that never ends from hanging the test; callers see that
        // failure in the checks that follow.
        for (float t = 0.0F; t < seconds && value.IsCounting(); t += kFrame) {
            scene.Step(kFrame);
            shown.insert(Shown(value));
        }
        return shown;
    }

    static constexpr float kFrame = 1.0F / 60.0F;
};

TEST_F(AnimatedValueTextTest, CountsThroughIntermediateValuesInAboutHalfASecondWhilePaused) {
    AnimatedValueText& value = MakeValueText();
    value.SetValue(4000, {}, true);
    engine::Time::SetTimeScale(0.0F);

    value.SetValue(5000);
    ASSERT_TRUE(value.IsCounting());
    // Measured on the unscaled clock, since the scaled one stands still at a time scale of 0.
    const double start = engine::Time::UnscaledTime();
    const std::set<std::string> shown = RunCount(value, 2.0F);
    const double took = engine::Time::UnscaledTime() - start;

    EXPECT_FALSE(value.IsCounting());
    EXPECT_EQ(Shown(value), "5000");
    EXPECT_EQ(value.CurrentValue(), 5000);
    EXPECT_GT(shown.size(), 3U) << "the number passes through values on the way";
    // Each step closes in from the value reached so far, so it lands by COUNT_TIME.
    EXPECT_GT(took, 0.1);
    // Landing is noticed only at a frame boundary, hence the allowance of one frame, about 0.017
    // s.
    EXPECT_LE(took, AnimatedValueText::COUNT_TIME + kFrame);
}

TEST_F(AnimatedValueTextTest, LargeValuesEndInTheirShortForm) {
    AnimatedValueText& value = MakeValueText();
    value.SetValue(0, {}, true);
    value.SetValue(15000);
    RunCount(value, 2.0F);
    EXPECT_EQ(Shown(value), "15.0K");
    EXPECT_EQ(value.CurrentValue(), 15000);
}

TEST_F(AnimatedValueTextTest, ANewTargetDuringACountGoesOnWithTheSameCount) {
    AnimatedValueText& value = MakeValueText();
    value.SetValue(0, {}, true);
    value.SetValue(100);
    scene.Step(kFrame);
    // Taken while the first count is running, so an equal number after the new target means that
    // count was reused.
    const std::size_t routines = engine::RoutineRunner::Current().RunningCount();

    value.SetValue(300);
    EXPECT_EQ(engine::RoutineRunner::Current().RunningCount(), routines) << "no second count";
    RunCount(value, 2.0F);
    EXPECT_EQ(Shown(value), "300");
}

TEST_F(AnimatedValueTextTest, ATargetWhoseShortFormIsAlreadyShownStartsNoCount) {
    AnimatedValueText& value = MakeValueText();
    value.SetValue(0, {}, true);
    value.SetValue(12340);
    RunCount(value, 2.0F);
    ASSERT_EQ(Shown(value), "12.3K");

    // 12345 also shortens to "12.3K", so nothing visible would change. CurrentValue stays at
    // 12340: it is the last value reached, not the last one requested.
    value.SetValue(12345);
    EXPECT_FALSE(value.IsCounting());
    EXPECT_EQ(value.CurrentValue(), 12340);
}

// A frame as long as the whole count would divide by zero or less.
TEST_F(AnimatedValueTextTest, AFrameOfTheWholeCountTimeOrMoreLandsAtOnce) {
    for (const float frame : {0.5F, 0.75F}) {
        AnimatedValueText& value = MakeValueText();
        value.SetValue(0, {}, true);
        // Makes the long frame the latest one when the count starts; the step after SetValue is
        // just as long.
        scene.Step(frame);
        value.SetValue(800);
        scene.Step(frame);
        EXPECT_FALSE(value.IsCounting()) << frame;
        EXPECT_EQ(Shown(value), "800") << frame;
    }
}

TEST_F(AnimatedValueTextTest, ADropFlashesRedAndBackToTheOwnColour) {
    AnimatedValueText& value = MakeValueText();
    const engine::Color own(0.2F, 0.4F, 0.6F, 1.0F);
    value.valueText->SetColor(own);
    value.SetValue(50, {}, true);

    value.SetValue(20, {}, false, true);
    scene.Run(0.15F, 0.01F);
    EXPECT_GT(value.valueText->GetColor().r, 0.9F);
    EXPECT_LT(value.valueText->GetColor().b, 0.1F);
    // After 0.4 s in total the colour must equal the original exactly, not just come close to it.
    scene.Run(0.25F, 0.01F);
    EXPECT_EQ(value.valueText->GetColor(), own);
}

TEST_F(AnimatedValueTextTest, WithoutAnimationOrForcedInstantTheValueShowsAtOnce) {
    AnimatedValueText& instant = MakeValueText();
    instant.SetValue(10, {}, true);
    EXPECT_EQ(Shown(instant), "10");

    AnimatedValueText& forced = MakeValueText();
    // The flag has the effect of the instant argument, which this call leaves out.
    forced.forceInstant = true;
    forced.SetValue(25000);
    EXPECT_FALSE(forced.IsCounting());
    EXPECT_EQ(Shown(forced), "25.0K");
}

}  // namespace
}  // namespace game::testing
