/*
 * Drives a pressure gauge frame by frame and checks how it climbs, coasts, caps its speed and
 * completes. Turn feeds a new valve angle before each step, while Hold only lets time pass. Both
 * use the same frame length, so the expected values follow from the time simulated. The valve
 * angle is shared by the tests and never reset, which works because a turn is judged by the change
 * of angle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/games/pipe/Pressure.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// The valve turned clockwise to a new angle every frame for `seconds`.
float angle = 0.0F;
void Turn(Pressure& pressure, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count, so 0.15 s gives 9 frames even
    // if the float division lands just under 9.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5F); ++i) {
        angle -= 1.0F;
        pressure.Adjust(1.0F, angle);
        pressure.Process(kFrame);
    }
}
void Hold(Pressure& pressure, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5F); ++i) {
        pressure.Process(kFrame);
    }
}

TEST(Pressure, TurnedWithoutPauseItRisesAsATenthOfTheTimeSquared) {
    Pressure pressure(0.5F, 0.1F);
    struct Point {
        float seconds;
        float value;
    };
    float elapsed = 0.0F;
    for (const Point& p : std::vector<Point>{{1.0F, 0.1F}, {2.0F, 0.4F}, {3.0F, 0.9F}}) {
        Turn(pressure, p.seconds - elapsed);
        elapsed = p.seconds;
        EXPECT_NEAR(pressure.CurrentValue.Value(), p.value, 0.01F) << p.seconds << " s";
    }
    // A tenth of 3.15 squared is about 0.992, still short of the top; 3.2 squared gives 1.024,
    // which is held at 1.
    Turn(pressure, 0.15F);
    EXPECT_LT(pressure.CurrentValue.Value(), 1.0F) << "at 3.15 s";
    Turn(pressure, 0.05F);
    EXPECT_FLOAT_EQ(pressure.CurrentValue.Value(), 1.0F) << "at 3.2 s";
    EXPECT_FLOAT_EQ(pressure.Velocity(), 0.0F) << "stops at the end of the scale";
    EXPECT_FALSE(pressure.Completed()) << "1 lies outside 0.5 +- 0.05";
}

TEST(Pressure, LetGoItSlowsToRestAfterItsSpeedOverTheDeceleration) {
    Pressure pressure(0.95F, 0.02F);
    Turn(pressure, 1.5F);
    const float speed = pressure.Velocity();
    ASSERT_NEAR(speed, 0.3F, 0.01F);
    const float restAfter = speed / Pressure::DECELERATION;
    // Stopping 0.1 s short of rest leaves 0.1 s of deceleration as speed; the next 0.15 s carries
    // it past the stopping moment.
    Hold(pressure, restAfter - 0.1F);
    EXPECT_GT(pressure.Velocity(), 0.0F);
    EXPECT_NEAR(pressure.Velocity(), 0.1F * Pressure::DECELERATION, 0.01F);
    Hold(pressure, 0.15F);
    EXPECT_FLOAT_EQ(pressure.Velocity(), 0.0F);
    const float rested = pressure.CurrentValue.Value();
    Hold(pressure, 1.0F);
    EXPECT_FLOAT_EQ(pressure.CurrentValue.Value(), rested);
}

TEST(Pressure, TheSpeedIsCappedAtTwo) {
    Pressure pressure(0.5F, 0.1F);
    std::vector<float> heard;
    pressure.CurrentValue.OnValueChanged.Subscribe([&](const float& v) { heard.push_back(v); });
    pressure.Adjust(1.0F, 10.0F);
    // Speed grows by 0.2 per second, so one 20 s step would reach 4 without the cap.
    pressure.Process(20.0F);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.front(), 40.0F) << "2 per second for 20 s, before the clamp";
    EXPECT_FLOAT_EQ(pressure.CurrentValue.Value(), 1.0F);
}

TEST(Pressure, PassingThroughTheBandTooFastIsNotDone) {
    Pressure pressure(0.4F, 0.3F);
    int done = 0;
    pressure.OnCompleted.Subscribe([&] { ++done; });
    // About 0.625 after 2.5 s, past the band of 0.25 to 0.55, so the band was crossed while still
    // moving.
    Turn(pressure, 2.5F);
    EXPECT_GT(pressure.CurrentValue.Value(), 0.55F) << "beyond the band";
    EXPECT_EQ(done, 0);
}

// Settles at rest inside the band: a table of bands, some at the top of the scale.
TEST(Pressure, RestingInsideItsBandCompletesOnce) {
    struct Case {
        float angle;
        float threshold;
        float turnFor;
        bool done;
    };
    const std::vector<Case> cases{
        {1.0F, 0.3F, 4.0F, true},    // held against the top, inside 0.85..1.15
        {0.9F, 0.15F, 4.0F, false},  // 1 lies beyond 0.975
        {0.4F, 0.3F, 0.0F, false},   // at rest at 0, below the band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << " +- " << c.threshold / 2);
        Pressure pressure(c.angle, c.threshold);
        int done = 0;
        pressure.OnCompleted.Subscribe([&] { ++done; });
        Turn(pressure, c.turnFor);
        Hold(pressure, 1.0F);
        EXPECT_EQ(pressure.Completed(), c.done);
        EXPECT_EQ(done, c.done ? 1 : 0);
        // In the third case this turn starts from rest and reaches only about 0.1, still under
        // 0.25, so its count stays 0 too.
        Turn(pressure, 1.0F);
        EXPECT_EQ(done, c.done ? 1 : 0) << "a done gauge takes no more input";
    }
}

TEST(Pressure, AValveHeldStillLetsThePressureCoast) {
    Pressure pressure(0.95F, 0.02F);
    Turn(pressure, 1.0F);
    const float speed = pressure.Velocity();
    pressure.Adjust(1.0F, angle);  // the same angle: not a turn
    pressure.Process(kFrame);
    EXPECT_LT(pressure.Velocity(), speed);
}

}  // namespace
}  // namespace game
