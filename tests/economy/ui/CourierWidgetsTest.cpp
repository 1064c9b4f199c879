/*
 * Checks two small courier windows: an info panel that stops appearing after it has been closed,
 * and a confirmation that runs a given action at most once. Both are assembled by helper methods,
 * get their services by hand and start inactive, so a later active state can only come from the
 * call under test. The panel's memory lies in the rig's checkpoints and not in the widget, which
 * is why two panels over one rig can play the parts of before and after a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/ui/CourierConvertConfirmationWidget.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "support/FakeSceneService.h"
#include "tests/economy/converters/ConverterRig.h"
#include "ui/core/Button.h"

namespace game::converters_test {
namespace {

class CourierWidgetsTest : public ::testing::Test {
protected:
    CourierWidgetsTest() { rig.Scene(); }

    // Each call makes a fresh panel over the same checkpoints, with nothing carried over from an
    // earlier panel but what those hold.
    CourierUnlockedInfoWidget& InfoPanel() {
        engine::RectTransform& rect = scene.AddRect("UnlockedInfo");
        auto* panel = rect.gameObject()->AddComponent<CourierUnlockedInfoWidget>();
        panel->closeButton = scene.AddRect("Close", &rect).gameObject()->AddComponent<Button>();
        panel->ConstructInfo(scenes, rig.checkpoints);
        rect.gameObject()->SetActive(false);
        return *panel;
    }
    // Leaves the widget without an action; Setup has to supply the converter, the fraction and the
    // callback before the buttons mean anything.
    CourierConvertConfirmationWidget& Confirmation() {
        engine::RectTransform& rect = scene.AddRect("Confirmation");
        auto* widget = rect.gameObject()->AddComponent<CourierConvertConfirmationWidget>();
        widget->fromAmountText =
            scene.AddRect("From", &rect).gameObject()->AddComponent<engine::Text>();
        widget->toAmountText =
            scene.AddRect("To", &rect).gameObject()->AddComponent<engine::Text>();
        widget->confirmButton =
            scene.AddRect("Confirm", &rect).gameObject()->AddComponent<Button>();
        widget->closeButton = scene.AddRect("Close", &rect).gameObject()->AddComponent<Button>();
        widget->ConstructConfirmation(scenes);
        rect.gameObject()->SetActive(false);
        return *widget;
    }

    ConverterRig rig;
    engine::UiTestScene scene;
    test_support::FakeSceneService scenes;
};

// The panel shows on each opening until the player closes it once; the checkpoint it completes
// is what a restart reads.
TEST_F(CourierWidgetsTest, TheUnlockedInfoShowsUntilClosedOnce) {
    CourierUnlockedInfoWidget& panel = InfoPanel();
    panel.Open();
    EXPECT_TRUE(panel.gameObject()->ActiveSelf());
    // Opening twice without closing shows that it is the close, not the opening, that completes
    // the checkpoint.
    panel.Open();
    EXPECT_TRUE(panel.gameObject()->ActiveSelf()) << "not closed yet";

    panel.closeButton->ForceClick();
    EXPECT_FALSE(panel.gameObject()->ActiveSelf());
    EXPECT_TRUE(rig.checkpoints.completed.contains("COURIER_UNLOCKED_INFO_SHOWN"));
    panel.Open();
    EXPECT_FALSE(panel.gameObject()->ActiveSelf());

    // A new widget has no state of its own from the first one, so staying hidden here must come
    // from the completed checkpoint.
    CourierUnlockedInfoWidget& afterRestart = InfoPanel();
    afterRestart.Open();
    EXPECT_FALSE(afterRestart.gameObject()->ActiveSelf());
}

TEST_F(CourierWidgetsTest, TheConfirmationShowsTheBatchAndRunsItsActionOnce) {
    CourierConvertConfirmationWidget& widget = Confirmation();
    ResourceConverter& wood = rig.Wood();
    int confirmed = 0;
    // Setup alone shows the widget; no Open call follows.
    widget.Setup(wood, 0.5F, [&] { ++confirmed; });
    // The expected numbers come from the converter itself, so the test holds when the recipe
    // changes: the fraction 0.5 gives the input, and that input gives the output.
    const int input = wood.GetConversionFromAmount(0.5F);
    EXPECT_TRUE(widget.gameObject()->ActiveSelf());
    EXPECT_EQ(widget.fromAmountText->GetText(), std::to_string(input));
    EXPECT_EQ(widget.toAmountText->GetText(), std::to_string(wood.GetConversionToAmount(input)));

    widget.confirmButton->ForceClick();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(widget.gameObject()->ActiveSelf());
    // Called directly because the button is now hidden with its widget; a second confirmation must
    // find no action left to run.
    widget.Confirm();
    EXPECT_EQ(confirmed, 1) << "a kept action runs once";

    // A new Setup arms the widget again, so the unchanged count of 1 is due to the close button
    // and not to a spent action.
    widget.Setup(wood, 0.5F, [&] { ++confirmed; });
    widget.closeButton->ForceClick();
    EXPECT_EQ(confirmed, 1) << "closing confirms nothing";
    EXPECT_FALSE(widget.gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::converters_test
