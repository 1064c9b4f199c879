/*
 * Checks the frame clock: how real frame deltas become scaled time, and how scaled time is paid
 * out in fixed steps. Tests set the scale and step sizes, begin frames and read the clocks back,
 * with RunFrames standing in for the frame loop. Time is static, so the fixture and the table
 * loops reset it before new settings are applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::ResetForTests(); }
    void TearDown() override { Time::ResetForTests(); }

    // Runs frames the way the frame loop does; returns the fixed steps run.
    static int RunFrames(int frames, float realDt) {
        int steps = 0;
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(realDt);
            // The number of due steps is read once per frame, after BeginFrame has taken in the
            // new time, and counted down here. Between BeginFixedStep and EndFixedStep, DeltaTime
            // gives the fixed step.
            for (int due = Time::DueFixedSteps(); due > 0; --due) {
                Time::BeginFixedStep();
                EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedDeltaTime());
                Time::EndFixedStep();
                ++steps;
            }
        }
        return steps;
    }
};

TEST_F(TimeTest, ClocksFollowScaleAndRealTime) {
    struct Case {
        float scale;
        int frames;
        float dt;
        double scaledTime;
        float scaledDelta;
    };
    const Case cases[] = {
        {1.0f, 10, 0.1f, 1.0, 0.1f},
        {0.5f, 20, 0.1f, 1.0, 0.05f},
        {0.0f, 10, 0.1f, 0.0, 0.0f},  // scaled time stands still, real time runs on
        {2.0f, 5, 0.0f, 0.0, 0.0f},   // dt = 0 is a valid frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " dt " << c.dt);
        Time::ResetForTests();
        Time::SetTimeScale(c.scale);
        RunFrames(c.frames, c.dt);
        EXPECT_NEAR(Time::TimeSinceStart(), c.scaledTime, 1e-5);
        EXPECT_NEAR(Time::RealtimeSinceStartup(), c.frames * c.dt, 1e-5);
        EXPECT_NEAR(Time::UnscaledTime(), c.frames * c.dt, 1e-5);
        // Read after the last fixed step, so it also shows that DeltaTime is back to the frame's
        // value: 0.5 x 0.1 = 0.05 and not the fixed 0.02.
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scaledDelta);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.dt);
        EXPECT_EQ(Time::FrameCount(), c.frames);
    }
}

TEST_F(TimeTest, TimeScaleTakesZeroAndTinyButRefusesNegativeAndNonFinite) {
    LogCapture log;
    const float tiny = std::numeric_limits<float>::denorm_min();
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(tiny);
    EXPECT_EQ(Time::TimeScale(), tiny);
    EXPECT_TRUE(log.Entries().empty());

    // The scale kept is the tiny one set before, so a fall back to 0 or 1 would fail here.
    for (float bad :
         {-0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::TimeScale(), tiny);
    }
    EXPECT_EQ(log.Count("Time scale"), 3);

    Time::BeginFrame(0.1f);  // a tiny scale gives a tiny but safe delta, and no fixed step
    EXPECT_GE(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::DueFixedSteps(), 0);
    // A plain division of the fixed step by the scale, 0.02 / 1.4e-45, is beyond the range of
    // float and would give infinity.
    EXPECT_TRUE(std::isfinite(Time::FixedUnscaledDeltaTime()));
}

TEST_F(TimeTest, FixedStepsComeFromScaledTimeAndAreCapped) {
    struct Case {
        const char* name;
        float scale;
        float dt;
        int frames;
        int steps;
    };
    // Steps are scaled time over 0.02 s: 0.5 x 0.1 x 10 = 0.5 s gives 25. A 1 s frame is cut to
    // 1/3 s, which holds 16 whole steps. The leftover of about 0.013 s does not add to the next
    // capped frame, so three such frames give 3 x 16 = 48 and not 50.
    const Case cases[] = {
        {"five per 0.1 s frame", 1.0f, 0.1f, 10, 50},
        {"half speed", 0.5f, 0.1f, 10, 25},
        {"none at scale 0", 0.0f, 0.1f, 10, 0},
        {"short frames accumulate", 1.0f, 0.01f, 10, 5},
        {"dt 0", 1.0f, 0.0f, 10, 0},
        {"a long frame catches up at most 1/3 s", 1.0f, 1.0f, 1, 16},
        {"the dropped backlog is not replayed", 1.0f, 1.0f, 3, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::ResetForTests();
        Time::SetTimeScale(c.scale);
        EXPECT_EQ(RunFrames(c.frames, c.dt), c.steps);
        EXPECT_NEAR(Time::FixedTime(), c.steps * 0.02, 1e-6);
        EXPECT_FALSE(Time::InFixedStep());
    }
}

TEST_F(TimeTest, StepSettingsAreValidatedAndUsed) {
    LogCapture log;
    Time::SetFixedDeltaTime(0.0f);
    Time::SetFixedDeltaTime(-1.0f);
    Time::SetMaximumDeltaTime(0.0f);
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);

    Time::SetFixedDeltaTime(0.05f);
    Time::SetMaximumDeltaTime(0.1f);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::FixedUnscaledDeltaTime(), 0.1f);
    // The cap applies after scaling: 0.1 / 0.05 = 2 steps. Capping the real delta first would
    // leave 0.05 s and a single step.
    EXPECT_EQ(RunFrames(1, 1.0f), 2);  // 0.5 s scaled, capped at 0.1 s
}

TEST_F(TimeTest, BadFrameDeltaCountsAsZero) {
    LogCapture log;
    Time::BeginFrame(-1.0f);
    Time::BeginFrame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count("Frame delta"), 2);
    EXPECT_EQ(Time::FrameCount(), 2);
    // Compared with exact zeros; a NaN once added to a clock would stay in it.
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0);
}

}  // namespace
}  // namespace engine
