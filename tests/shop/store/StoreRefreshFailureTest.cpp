/*
 * Builds a real failure dialog in a test scene and drives a store purchase whose account refresh
 * fails. The store reaches the dialog through the rig's UI manager provider, which the fixture
 * fills before it starts the store. The test then follows one path: purchase, dialog texts, a tap
 * on the close button, a login and a reboot. Scene frames are stepped between these stages,
 * because the flow spans several of them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "tests/shop/store/StoreRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/FailDialog.h"

namespace game::store_test {
namespace {

// The scene's failure dialog, shown through a UI manager, with the store around it.
class StoreRefreshFailure : public ::testing::Test {
protected:
    StoreRefreshFailure() {
        uiContainer.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        uiContainer.Build();
        {
            // The dialog's fields are set and its object injected while this scope lasts, so it is
            // complete when the scope ends.
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject* object = scene.AddRect("FailDialog").gameObject();
            object->AddComponent<engine::CanvasGroup>();
            fail = object->AddComponent<FailDialog>();
            fail->headerText = TextOn(RectOf(*fail), "Header");
            fail->messageText = TextOn(RectOf(*fail), "Message");
            close = scene.AddImageRect("Close", {0, -300}, {240, 120}, RectOf(*fail))
                        .gameObject()
                        ->AddComponent<Button>();
            fail->confirmText = TextOn(RectOf(*close), "Caption");
            fail->closeButton = close;
            uiContainer.Instantiator().InjectGameObject(*fail->gameObject());
        }
        ui.Register(*fail);
        fail->gameObject()->SetActive(false);
        rig.uiManagerProvider.UIManager = &ui;
        rig.localization.texts = {{"PURCHASE_FAILED", "Purchase failed"},
                                  {"REFRESH_ACCOUNT_FAILED", "Could not refresh"},
                                  {"RESTART", "Restart"}};
        rig.Initialize();
    }

    static engine::RectTransform* RectOf(const engine::Component& component) {
        return dynamic_cast<engine::RectTransform*>(component.transform());
    }
    engine::Text* TextOn(engine::RectTransform* parent, const std::string& name) {
        engine::Text* text = scene.AddRect(name, parent).gameObject()->AddComponent<engine::Text>();
        // The caption lies on the close button, and a text that caught raycasts could take the tap
        // meant for it.
        text->raycastTarget = false;
        return text;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step();
        }
    }

    // The scene comes before `ui`, which is built from its root canvas, and `sounds` before the
    // container that binds it.
    StoreRig rig;
    engine::UiTestScene scene;
    testing::FakeSounds sounds;
    testing::FakeUiManager ui{scene.RootCanvas()};
    engine::DiContainer uiContainer;
    FailDialog* fail = nullptr;
    Button* close = nullptr;
};

TEST_F(StoreRefreshFailure, ThePlayerIsToldAndClosingTheDialogLogsInAgainAndReboots) {
    rig.platform.refreshFails = true;
    std::vector<PurchaseResult> heard;
    rig.store.Purchase(StoreProductTypeId::Gems_01,
                       [&](PurchaseResult result) { heard.push_back(result); });
    StepFrames(5);
    ASSERT_TRUE(fail->IsActive());
    EXPECT_EQ(fail->headerText->GetText(), "Purchase failed");
    EXPECT_EQ(fail->messageText->GetText(), "Could not refresh");
    EXPECT_EQ(fail->confirmText->GetText(), "Restart");
    // The reboot must wait for the tap, so the count is still zero while the dialog is open.
    EXPECT_EQ(rig.stateMachine.reboots, 0);

    scene.Gestures().Tap(*close->gameObject());
    StepFrames(5);
    // NoLogin counts the attempt and then answers with a failure, so the reboot expected next does
    // not hang on a successful login.
    EXPECT_EQ(rig.auth.logins, 1);
    EXPECT_EQ(rig.stateMachine.reboots, 1);
    EXPECT_TRUE(heard.empty());
    // FakePlatform notes an identifier before anything else, so an empty list proves that billing
    // was never reached.
    EXPECT_TRUE(rig.platform.asked.empty());
}

}  // namespace
}  // namespace game::store_test
