/*
 * Checks the tap animation: taps raise a target, each Tick lets the shown progress follow it, and
 * completion is announced at 1. Start takes the tap curve, the decrease speed, the interpolation
 * share and the starting progress, in that order.
 */
#include <gtest/gtest.h>

#include "audiofx/tweening/TapAnimationService.h"
#include "engine/time/Time.h"

namespace game {
namespace {

class TapAnimationServiceTest : public ::testing::Test {
protected:
    TapAnimationServiceTest() { engine::Time::ResetForTests(); }
    ~TapAnimationServiceTest() override { engine::Time::ResetForTests(); }

    // Ticks until the completion event, at most `limit` times; the tick it came on, or 0.
    int TicksUntilCompleted(int limit) {
        int completedOn = 0;
        int tick = 0;
        // The handler captures locals by reference, so the scoped subscription has to end with
        // this call. Only the first completion is recorded.
        auto completed = engine::ScopedSubscription(service.OnTapAnimationCompleted(), [&] {
            if (completedOn == 0) {
                completedOn = tick;
            }
        });
        for (tick = 1; tick <= limit && completedOn == 0; ++tick) {
            service.Tick();
        }
        return completedOn;
    }

    TapAnimationService service;
    // Constant at 1, so a tap adds 1 whatever the progress.
    const engine::AnimationCurve oneTapFills = engine::AnimationCurve::Linear(0, 1, 1, 1);
};

// Each tick halves the gap, so tick n shows 1 - 0.5^n. After 24 ticks that is the largest float
// below 1; the next half step rounds up to exactly 1, hence 25.
TEST_F(TapAnimationServiceTest, HalfInterpolationReachesFullProgressOnTheTwentyFifthTick) {
    service.Start(oneTapFills, 0.0f, 0.5f, 0.0f);
    service.AddProgress();
    service.Tick();
    EXPECT_FLOAT_EQ(service.CurrentProgress(), 0.5f);
    service.Tick();
    EXPECT_FLOAT_EQ(service.CurrentProgress(), 0.75f);

    service.Start(oneTapFills, 0.0f, 0.5f, 0.0f);
    service.AddProgress();
    EXPECT_EQ(TicksUntilCompleted(100), 25);
}

TEST_F(TapAnimationServiceTest, FullInterpolationFollowsTheTargetCappedAtOne) {
    service.Start(oneTapFills, 0.0f, 1.0f, 0.0f);
    service.AddProgress();
    // The second tap would bring the target to 2 without the cap.
    service.AddProgress();
    EXPECT_EQ(TicksUntilCompleted(1), 1);
    EXPECT_FLOAT_EQ(service.CurrentProgress(), 1.0f);
}

TEST_F(TapAnimationServiceTest, ADecayingTargetStopsAtZeroAndTheShownProgressStaysThere) {
    engine::Time::BeginFrame(0.5f);
    // Set before Start, which must leave the setting in place.
    service.SetDecreasingProgress(true);
    // The start is 0.2 and the speed 1.0, so a frame of 0.5 s takes 0.5 off: 0.2 - 0.5 = -0.3. The
    // shown progress stops at 0.
    service.Start(oneTapFills, 1.0f, 1.0f, 0.2f);
    for (int i = 0; i < 5; ++i) {
        service.Tick();
        EXPECT_GE(service.CurrentProgress(), 0.0f);
    }
    EXPECT_FLOAT_EQ(service.CurrentProgress(), 0.0f);
    // One step of -0.3 went below 0, and no more came: a tap of 1 lands at 0.7.
    service.AddProgress();
    service.Tick();
    // The decrease comes before the shown progress follows, so this tick already takes 0.5 off the
    // 0.7.
    EXPECT_NEAR(service.CurrentProgress(), 0.7f - 0.5f, 1e-5f);
}

TEST_F(TapAnimationServiceTest, StopResetsAndATapWhileStoppedAddsNothing) {
    service.Start(oneTapFills, 0.0f, 1.0f, 0.4f);
    service.Stop();
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_EQ(service.CurrentProgress(), 0.0f);
    service.AddProgress();
    service.Tick();
    // Starting again from 0 with full interpolation would show a leftover tap on the very next
    // tick.
    service.Start(oneTapFills, 0.0f, 1.0f, 0.0f);
    service.Tick();
    EXPECT_EQ(service.CurrentProgress(), 0.0f);
}

}  // namespace
}  // namespace game
