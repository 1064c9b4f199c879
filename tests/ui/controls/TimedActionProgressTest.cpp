/*
 * Runs a timed progress bar against a fake clock and checks the bar's value, the remaining-time
 * text and how often completion is reported. The fixture wires the bar and counts
 * OnProgressCompleted. Setup takes a start time and a length in seconds, and Pass then moves the
 * clock and steps one frame.
 */
#include <gtest/gtest.h>

#include "engine/format/TimeSpan.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FakeTimeService.h"
#include "ui/controls/TimedActionProgress.h"

namespace game {
namespace {

class TimedActionProgressTest : public ::testing::Test {
protected:
    TimedActionProgressTest() {
        engine::RectTransform& root = scene.AddRect("Timer");
        engine::RectTransform& fill = scene.AddRect("Fill", &root);
        bar = root.gameObject()->AddComponent<ProgressBar>();
        bar->fill = &fill;
        progress = root.gameObject()->AddComponent<TimedActionProgress>();
        progress->progressBar = bar;
        progress->timeLeftText = root.gameObject()->AddComponent<engine::Text>();
        progress->Construct(time, localization);
        progress->OnProgressCompleted.Subscribe([this] { ++completions; });
    }
    ~TimedActionProgressTest() override { engine::Time::ResetForTests(); }

    // The clock moves before the step, so that frame already sees the new time. However many
    // seconds pass, it is a single frame.
    void Pass(int seconds) {
        time.now = time.now + engine::TimeSpan::FromSeconds(seconds);
        scene.Step();
    }

    engine::UiTestScene scene;
    test_support::FakeTimeService time;
    test_support::FakeLocalization localization;
    ProgressBar* bar = nullptr;
    TimedActionProgress* progress = nullptr;
    int completions = 0;
};

TEST_F(TimedActionProgressTest, ThirtySecondsIntoTwoMinutesShowsAQuarterAtOnceAndEndsOnce) {
    progress->Setup(time.now - engine::TimeSpan::FromSeconds(30), 120);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25F);
    EXPECT_FLOAT_EQ(bar->fill->AnchorMax().x, 0.25F) << "set directly, not animated";
    // 30 + 89 = 119 of 120 seconds, the last whole second before the end.
    Pass(89);
    EXPECT_EQ(completions, 0);
    Pass(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0F);
    Pass(5);  // past the end: "0", and no second report
    EXPECT_EQ(progress->timeLeftText->GetText(), "0");
    EXPECT_EQ(completions, 1);
}

TEST_F(TimedActionProgressTest, AFrameThatStepsPastTheEndStillReportsIt) {
    progress->Setup(time.now, 10);
    // The one frame lands at 12 of 10 seconds; none falls exactly on the end, so reaching or
    // passing it must count.
    Pass(12);
    EXPECT_EQ(completions, 1);
    progress->Setup(time.now, 10);  // a new run reports again
    Pass(10);
    EXPECT_EQ(completions, 2);
}

TEST_F(TimedActionProgressTest, ADurationOfZeroShowsAFullBar) {
    progress->Setup(time.now, 0);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0F);
    // No frame was stepped, so Setup itself reported the completion.
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
