/*
 * Checks a bar that shows a value from 0 to 1 by moving one horizontal anchor of its fill.
 * SetValue waits for a delay and then animates the anchor, while DirectValue places it at once.
 * The fixture records the change events with their direct flag and counts the filled events, so
 * tests can compare what was stored, shown and reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "ui/controls/ProgressBar.h"

namespace game {
namespace {

class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() {
        engine::RectTransform& root = scene.AddRect("Bar");
        engine::RectTransform& fill = scene.AddRect("Fill", &root);
        // Both horizontal anchors start at 0, an empty bar. Progress p then shows as a right
        // anchor of p.
        fill.SetAnchorMin({0.0F, 0.0F});
        fill.SetAnchorMax({0.0F, 1.0F});
        bar = root.gameObject()->AddComponent<ProgressBar>();
        bar->fill = &fill;
        bar->fillDuration = 0.5F;
        // The two vectors grow together: entry i of one belongs to entry i of the other.
        bar->OnProgressChange.Subscribe([this](float value, bool direct) {
            changes.push_back(value);
            directs.push_back(direct);
        });
        bar->OnProgressFilled.Subscribe([this] { ++filled; });
    }
    ~ProgressBarTest() override { engine::Time::ResetForTests(); }

    engine::RectTransform& Fill() { return *bar->fill.Get(); }

    engine::UiTestScene scene;
    ProgressBar* bar = nullptr;
    std::vector<float> changes;
    std::vector<bool> directs;
    int filled = 0;
};

TEST_F(ProgressBarTest, AnOverfullValueStoresOneAndReportsFilledOnlyWhenTheAnimationEnds) {
    bar->SetValue(1.4F);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0F);
    scene.Run(0.5F);  // the 0.3 s delay, then part of the fill
    EXPECT_EQ(filled, 0);
    EXPECT_LT(Fill().AnchorMax().x, 1.0F);
    // By now 1.0 second has passed, more than the 0.3 delay plus the 0.5 fill. The first half
    // second ended only 0.2 into the fill.
    scene.Run(0.5F);
    EXPECT_FLOAT_EQ(Fill().AnchorMax().x, 1.0F);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(directs, (std::vector<bool>{false}));
}

TEST_F(ProgressBarTest, TheFirstValueAlwaysCountsAndLaterTinyChangesAreIgnored) {
    struct Step {
        float set;
        float stored;
    };
    // The first 0 counts although the bar was empty. Then 0.0005 and 0.001 are too near the stored
    // 0, 0.0021 is taken, -3 is clamped to 0, and 1.0 lies just 0.0005 from 0.9995 and is dropped.
    // Four changes remain.
    const std::vector<Step> steps = {{0.0F, 0.0F},       {0.0005F, 0.0F}, {0.001F, 0.0F},
                                     {0.0021F, 0.0021F}, {-3.0F, 0.0F},   {0.9995F, 0.9995F},
                                     {1.0F, 0.9995F}};
    for (const Step& step : steps) {
        bar->DirectValue(step.set);
        EXPECT_FLOAT_EQ(bar->Value(), step.stored) << step.set;
        EXPECT_FLOAT_EQ(Fill().AnchorMax().x, step.stored) << step.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{0.0F, 0.0021F, 0.0F, 0.9995F}));
    EXPECT_EQ(directs, (std::vector<bool>(4, true)));
}

TEST_F(ProgressBarTest, AReversedBarFillsFromTheRightAndNeverReportsFilled) {
    bar->reverse = true;
    // An empty reversed bar has both horizontal anchors at the right edge, and progress pulls the
    // left one inwards.
    Fill().SetAnchorMin({1.0F, 0.0F});
    Fill().SetAnchorMax({1.0F, 1.0F});
    bar->SetValue(1.0F);
    scene.Run(1.0F);
    EXPECT_FLOAT_EQ(Fill().AnchorMin().x, 0.0F);
    EXPECT_EQ(filled, 0);
    bar->DirectValue(0.25F);
    // The anchor mirrors the value: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Fill().AnchorMin().x, 0.75F);
}

TEST_F(ProgressBarTest, BarsKeepMovingWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0F);
    bar->SetValue(0.6F);
    scene.Run(1.0F);
    EXPECT_FLOAT_EQ(Fill().AnchorMax().x, 0.6F);
}

TEST_F(ProgressBarTest, ANewValueStopsTheRunningAnimationAndMovesOnFromWhereItWas) {
    bar->SetValue(1.0F);
    // This is the 0.3 delay plus 0.25 of the 0.5 fill, so the bar is caught halfway through its
    // animation.
    scene.Run(0.55F);
    const float reached = Fill().AnchorMax().x;
    ASSERT_GT(reached, 0.0F);
    bar->SetValue(0.2F);
    scene.Run(0.2F);  // still inside the new delay: the anchor stays where the first one left it
    EXPECT_FLOAT_EQ(Fill().AnchorMax().x, reached);
    scene.Run(1.0F);
    EXPECT_FLOAT_EQ(Fill().AnchorMax().x, 0.2F);
    // The first animation was heading for 1; had it gone on beside the new one, it would have
    // reported filled.
    EXPECT_EQ(filled, 0);
}

}  // namespace
}  // namespace game
