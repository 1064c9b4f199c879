/*
 * Checks the ways into the enhancer from outside the dialog: a button that either opens it or
 * shows a message, and a floating widget that fades with its target's visibility. The constructor
 * adds the message dialog and the button to the fixture's scene, and a test then changes unlocks,
 * items or the on-screen flag and lets the scene run before it looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/EnhancerFloatingExpandingWidget.h"
#include "items/enhancer/EnhancerButton.h"
#include "tests/items/enhancer/EnhancerFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace enhancer_test {
namespace {

// The two ways in: the HUD button with an informational dialog for its message, and the
// widget floating over the enhancer.
class EnhancerEntryTest : public EnhancerFixture {
protected:
    EnhancerEntryTest() {
        uiTexts.untranslatedPrefix = "";
        // Held to the end of the constructor, so both objects are given their fields and injected
        // while it is in force.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* info = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
        info->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
        message = item.AddComponent<InfoText>();
        message->text = item.AddComponent<engine::Text>();
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*info);

        engine::RectTransform& buttonRect = scene.AddRect("EnhancerButton");
        button = buttonRect.gameObject()->AddComponent<EnhancerButton>();
        button->lockedImage = AddImage("Lock", &buttonRect);
        button->notificationImage = AddImage("Dot", &buttonRect);
        scope->Instantiator().InjectGameObject(*buttonRect.gameObject());
    }
    // An inactive message reads as empty, so text left in a hidden item is not taken for one on
    // screen.
    std::string Message() const {
        return message->gameObject()->ActiveSelf() ? message->text.Get()->GetText() : "";
    }

    InfoText* message = nullptr;
    EnhancerButton* button = nullptr;
};

TEST_F(EnhancerEntryTest, ALockedButtonSaysToProgressFurtherInsteadOfOpening) {
    unlocks.locked.insert(FeatureTypeId::Enhancer);
    // The button was injected in the constructor, before the test locked the feature, so its state
    // has to be refreshed by hand.
    button->UpdateState();
    EXPECT_TRUE(Shown(button->lockedImage.Get()));
    button->ForceClick();
    scene.Run(0.1f);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(Message(), "PROGRESS_FURTHER");
}

TEST_F(EnhancerEntryTest, AnOpenButtonOpensTheDialogAndItsDotFollowsItsClosing) {
    button->UpdateState();
    EXPECT_FALSE(Shown(button->lockedImage.Get()));
    EXPECT_FALSE(Shown(button->notificationImage.Get())) << "nothing to pay with yet";
    button->ForceClick();
    scene.Run(0.1f);
    ASSERT_TRUE(dialog->IsActive());
    rig.Give("Ammo", 100);
    rig.Give("Battery", 10);
    // The items arrive while the dialog is open, and the dot must not light yet. Its change after
    // Close then shows that the closing caused the refresh.
    EXPECT_FALSE(Shown(button->notificationImage.Get()));
    dialog->Close();
    scene.Run(0.5f);
    EXPECT_TRUE(Shown(button->notificationImage.Get())) << "refreshed when the enhancer closed";
}

TEST_F(EnhancerEntryTest, TheFloatingWidgetFadesOnceForEachChangeOfVisibility) {
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("EnhancerFloatingInfoWidget");
    auto* group = rect.gameObject()->AddComponent<engine::CanvasGroup>();
    auto* widget = rect.gameObject()->AddComponent<EnhancerFloatingExpandingWidget>();
    widget->canvasGroup = group;
    widget->rectTransform = &rect;
    scope->Instantiator().InjectGameObject(*rect.gameObject());
    engine::Transform& target = *scene.AddRect("Enhancer").transform();
    EXPECT_EQ(group->Alpha(), 0.0f) << "hidden until seen";

    ui.worldToUi.onScreen = true;
    widget->ProcessTargetTracking(target);
    // Longer than the fade of 0.15 s, so the alpha has reached its end value.
    scene.Run(0.2f);
    EXPECT_TRUE(widget->Visible());
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-4f);

    ui.worldToUi.onScreen = false;
    widget->ProcessTargetTracking(target);
    scene.Run(0.05f);
    // A second frame off screen arrives 0.05 s into the fade. With the 0.12 s that follow, the
    // first fade has had 0.17 s and is done. A fade restarted here would have had 0.12 s of its
    // 0.15 s and would leave the widget partly visible.
    widget->ProcessTargetTracking(target);
    scene.Run(0.12f);
    EXPECT_FALSE(widget->Visible());
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-3f)
        << "the fade of 0.15 s ran through: a later frame off screen did not restart it";
}

}  // namespace
}  // namespace enhancer_test
