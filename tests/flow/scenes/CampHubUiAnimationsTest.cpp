/*
 * Boots the shipped camp and drives its UI directly, calling dialogs and buttons and stepping
 * frames by hand, then reads back alpha, scale, position and sound counts. Each test goes through
 * EnterHub first, because the dialogs are looked up in the running scene. Waits are frame counts
 * at sixty to the second, so a change to an animation's length has to be matched by the counts
 * here.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/dialogs/PlainDialogs.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/hud/PauseDialog.h"
#include "ui/localization/LanguageButton.h"
#include "ui/localization/LanguageWidget.h"

// The camp's dialogs and buttons as shipped: a dialog fades in, the HUD's buttons give under a
// press, and the settings' language list lays out a button per language, two to a row.
namespace game {
namespace {

class CampHubUiAnimations : public session_test::HubStage {
protected:
    // Runs before the test body, so the stored player is in place before EnterHub starts the
    // session.
    CampHubUiAnimations() { StorePlayerPastTheLessons(); }

    // Returns void because ASSERT_ macros need it. A fatal failure only leaves this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void EnterHub() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"))
            << ::testing::PrintToString(test_support::ErrorLinesOf(log));
        Frames(30);
    }
    // Returns a reference, which rules out ASSERT_ macros here; a missing pause dialog throws
    // instead, and the test ends as failed.
    PauseDialog& OpenPause() {
        auto* overlay = SceneUi().GetDialog<OverlayDialog>();
        EXPECT_NE(overlay, nullptr);
        overlay->pauseButton->ForceClick();
        auto* pause = SceneUi().GetDialog<PauseDialog>();
        if (pause == nullptr) {
            throw std::logic_error("the camp has no settings dialog");
        }
        return *pause;
    }
    // The scale of the button's object after a press held for `seconds`, and after the release.
    std::pair<float, float> PressAndRelease(Button& button, float seconds) {
        engine::PointerEventData touch;
        button.OnPointerDown(touch);
        // The cast drops the fraction and two frames are added so the tween has ended: 0.06 s is
        // 3.6 frames, cut to 3, plus 2 gives 5 frames, about 0.083 s.
        Frames(static_cast<int>(seconds / kFrame) + 2);
        const float pressed = button.transform()->LocalScale().x;
        button.OnPointerUp(touch);
        Frames(static_cast<int>(seconds / kFrame) + 2);
        return {pressed, button.transform()->LocalScale().x};
    }
};

TEST_F(CampHubUiAnimations, AShippedDialogFadesInOnUnscaledTimeBeforeItCountsAsOpened) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    auto* dialog = SceneUi().GetDialog<ComingSoonDialog>();
    ASSERT_NE(dialog, nullptr);
    bool opened = false;
    bool closed = false;
    // The callbacks write to the two flags by reference, so the flags are declared first and
    // outlive the subscriptions.
    const engine::ScopedSubscription heardOpen(dialog->OnOpened, [&] { opened = true; });
    const engine::ScopedSubscription heardClose(dialog->OnClosed, [&] { closed = true; });
    engine::CanvasGroup* group = dialog->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Project<ITimeService>().PauseGame(0.0F);  // the fade runs on unscaled time
    dialog->Open();
    EXPECT_TRUE(dialog->IsActive());
    // Read with no frame run since Open, so the dialog must be active and nearly clear at once.
    EXPECT_LT(group->Alpha(), 0.1F) << "the fade starts from clear";
    Frames(6);  // 0.1 s of the 0.2 s fade
    EXPECT_GT(group->Alpha(), 0.1F);
    EXPECT_LT(group->Alpha(), 0.9F);
    EXPECT_FALSE(opened);
    // Fourteen frames since Open, about 0.23 s, is past the 0.2 s fade, so the alpha is full and
    // OnOpened has been heard.
    Frames(8);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    EXPECT_TRUE(opened);

    dialog->Close();
    Frames(3);
    EXPECT_LT(group->Alpha(), 1.0F) << "it fades out as it closes";
    // The object has to stay active while it fades; OnClosed and the switch-off are expected only
    // after the fade, here within 15 frames or 0.25 s.
    EXPECT_TRUE(dialog->gameObject()->ActiveSelf());
    EXPECT_FALSE(closed);
    Frames(12);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialog->gameObject()->ActiveSelf());
    // Pairs with the PauseGame above, so the game does not stay paused after the checks.
    Project<ITimeService>().ResumeGame(0.0F);
}

TEST_F(CampHubUiAnimations, TheHudButtonsScaleDownWhilePressedAndBackOnRelease) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    // The count runs from the start of the session, so later checks compare against this baseline
    // and not against zero.
    const int clicks = Played("Sound buttonClickSE");
    const struct {
        Button* button;
        float duration;
        int clickSounds;
    } cases[] = {
        {hud->weaponInfoButton.Get(), 0.1F, 1},  // the default press, without canvas group
        {hud->inventoryButton.Get(), 0.06F, 0},  // the quick one, silent
    };
    // Carries the running total across buttons: baseline plus 1 after the weapon button, still
    // plus 1 after the silent inventory button, plus 2 after the pause button.
    int expectedClicks = clicks;
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr);
        // Adds the button's name to a failure message, since both cases share the same checks.
        SCOPED_TRACE(c.button->gameObject()->Name());
        const auto [pressed, released] = PressAndRelease(*c.button, c.duration);
        EXPECT_NEAR(pressed, 0.9F, 1e-3F);
        EXPECT_NEAR(released, 1.0F, 1e-3F);
        expectedClicks += c.clickSounds;
        EXPECT_EQ(Played("Sound buttonClickSE"), expectedClicks);
    }
    auto* overlay = SceneUi().GetDialog<OverlayDialog>();
    ASSERT_NE(overlay, nullptr);
    Button& pauseButton = *overlay->pauseButton;
    const auto [pressed, released] = PressAndRelease(pauseButton, 0.1F);
    EXPECT_NEAR(pressed, 0.9F, 1e-3F);
    EXPECT_NEAR(released, 1.0F, 1e-3F);
    EXPECT_EQ(Played("Sound buttonClickSE"), expectedClicks + 1);
    // No frame runs before the alpha is read, so the dimming must be immediate and not a fade.
    pauseButton.SetInteractable(false);
    EXPECT_FLOAT_EQ(pauseButton.GetComponent<engine::CanvasGroup>()->Alpha(), 0.6F)
        << "a blocked pause button shows dimmed";
}

TEST_F(CampHubUiAnimations, TheLanguageListShowsOneButtonPerSupportedLanguage) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    PauseDialog& pause = OpenPause();
    // Gives the settings dialog a quarter of a second before its language button is used.
    Frames(15);
    ASSERT_NE(pause.languageButton.Get(), nullptr);
    pause.languageButton->ForceClick();
    // One second for the list to appear and its buttons to grow; the scale check below needs them
    // at full size.
    Frames(60);
    LanguageWidget* widget = pause.languageWidget.Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->gameObject()->ActiveInHierarchy());
    const std::vector<LanguageButton*> buttons =
        widget->gameObject()->GetComponentsInChildren<LanguageButton>();
    const std::vector<GameLanguages>& languages =
        Project<ILocalizationService>().SupportedLanguages();
    // Fatal on a mismatch, because the loop uses one index for both lists. It also requires the
    // buttons to come in the same order as the service's languages.
    ASSERT_EQ(buttons.size(), languages.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->Language(), languages[i]);
        EXPECT_FALSE(buttons[i]->GetText().empty()) << "each names its language";
        EXPECT_NEAR(buttons[i]->transform()->LocalScale().x, 1.0F, 1e-3F) << "grown in";
    }
    // The third button is the first of the second row, so the row distance cannot be measured with
    // fewer.
    ASSERT_GE(buttons.size(), 3U);
    const auto at = [&](std::size_t i) {
        // The cast to a reference throws if a button's transform is not a RectTransform, so a
        // wrong layout object cannot pass unnoticed.
        return dynamic_cast<engine::RectTransform&>(*buttons[i]->transform()).AnchoredPosition();
    };
    EXPECT_FLOAT_EQ(at(0).y, at(1).y) << "two to a row";
    EXPECT_NEAR(at(1).x - at(0).x, 240.0F, 1e-3F);
    // The first row's y minus the second's is positive: rows run downwards as y falls, 72 apart,
    // while columns are 240 apart.
    EXPECT_NEAR(at(0).y - at(2).y, 72.0F, 1e-3F);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No LanguageButton"))
        << ::testing::PrintToString(test_support::ErrorLinesOf(log));
}

}  // namespace
}  // namespace game
