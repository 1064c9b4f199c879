/*
 * Checks the in-progress part of the gamble chest's popup: its time text, its bar and its animated
 * dots. The fixture makes just the three widgets that part writes to and assigns them after
 * Construct. The countdown is set by a direct call, whereas the dots run as a task that moves on
 * as the test steps the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "support/FakeLocalization.h"
#include "support/WorldFrames.h"
#include "ui/controls/ProgressBar.h"

namespace chests_test {
namespace {

using game::WorldGambleChestModularPopup;

// The countdown's parts of a popup, over short localized units ("m", "s", ...).
class GambleChestPopup : public ::testing::Test {
protected:
    GambleChestPopup() {
        localization.texts = {
            {"DAY_SHORT", "d"}, {"HOUR_SHORT", "h"}, {"MINUTE_SHORT", "m"}, {"SECOND_SHORT", "s"}};
        engine::World& world = scene.GetWorld();
        popup = world.CreateGameObject("Popup")->AddComponent<WorldGambleChestModularPopup>();
        popup->Construct(localization);
        time = world.CreateGameObject("Time")->AddComponent<engine::Text>();
        dots = world.CreateGameObject("Dots")->AddComponent<engine::Text>();
        bar = world.CreateGameObject("Bar")->AddComponent<game::ProgressBar>();
        popup->inProgressBarText = time;
        popup->inProgressDotsText = dots;
        popup->inProgressBar = bar;
    }

    engine::UiTestScene scene;
    test_support::FakeLocalization localization;
    WorldGambleChestModularPopup* popup = nullptr;
    engine::Text* time = nullptr;
    engine::Text* dots = nullptr;
    game::ProgressBar* bar = nullptr;
};

TEST_F(GambleChestPopup, TheCountdownShowsTheTimeLeftAndTheShareDone) {
    struct Row {
        float left, total, bar;
        const char* text;
    };
    // The bar shows 1 - left / total, so 450 of 600 gives 0.25. The text keeps the two largest
    // units and drops a zero one: 3725 s is 1 h 2 min 5 s and reads "1h 2m", and 600 s reads
    // "10m". A total of 0 must give a full bar, not a division by zero.
    for (const Row& row :
         {Row{450, 600, 0.25F, "7m 30s"}, Row{600, 600, 0.0F, "10m"}, Row{0, 600, 1.0F, "0s"},
          Row{3725, 7200, 1.0F - 3725.0F / 7200.0F, "1h 2m"}, Row{0, 0, 1.0F, "0s"}}) {
        popup->SetInProgressTimeLeft(row.left, row.total);
        EXPECT_EQ(time->GetText(), row.text) << row.left << " of " << row.total;
        EXPECT_NEAR(bar->Value(), row.bar, 1e-4F) << row.left << " of " << row.total;
    }
}

// 250 ms empty, then 500 ms each of one, two and three dots; a cancel keeps the last text.
TEST_F(GambleChestPopup, TheDotsCountUpUntilCancelled) {
    engine::CancellationTokenSource cancel;
    popup->PlayAnimatedDots(cancel.Token()).Forget();
    std::vector<std::string> shown;
    const float frame = 0.05F;
    for (int i = 0; i < 34; ++i) {  // 1.7 s: the third dot shows from 1.25 s to 1.75 s
        // Notes a text when it differs from the last one, so a dot held for ten frames appears
        // once; reading before the step also catches the empty start.
        if (shown.empty() || shown.back() != dots->GetText()) {
            shown.push_back(dots->GetText());
        }
        test_support::StepWorld(scene.GetWorld(), frame);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", ".", "..", "..."}));
    cancel.Cancel();
    // These 2 s go well past the 1.75 s at which the third dot would end, so an animation still
    // running would have changed the text.
    for (int i = 0; i < 40; ++i) {
        test_support::StepWorld(scene.GetWorld(), frame);
    }
    EXPECT_EQ(dots->GetText(), "...");
}

}  // namespace
}  // namespace chests_test
