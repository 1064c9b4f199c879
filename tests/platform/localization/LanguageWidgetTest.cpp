/*
 * Runs the real language menu in the fixture's scene, from building its buttons to saving a
 * confirmed choice and rebooting. The constructor wires a widget to its content and close button,
 * hides it and starts the localization service in German. Opening takes buttons from the fake
 * pool, a click goes through the registered confirmation dialog, and a confirmed choice reaches
 * the recording state machine. A test that expects a click to lead to a choice has to call
 * MakeConfirmationDialog first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/platform/localization/LocalizationUiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"
#include "ui/localization/LanguageWidget.h"

namespace game::testing {
namespace {

using L = GameLanguages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LanguageWidgetTest : public LocalizationUiFixture {
protected:
    LanguageWidgetTest() {
        // The references are filled in inside the builder because MakeLocalized injects and wakes
        // the object after the builder returns.
        MakeLocalized("LanguageWidget", [&](engine::GameObject& object) {
            auto* root = dynamic_cast<engine::RectTransform*>(object.transform());
            content = &scene.AddRect("Content", root);
            close = scene.AddRect("Close", root).gameObject()->AddComponent<Button>();
            widget = object.AddComponent<LanguageWidget>();
            widget->closeButton = close;
            widget->content = content;
        });
        // Hidden first, so that the check for an active object after Open proves that opening
        // shows the widget.
        widget->gameObject()->SetActive(false);
        // German comes from the device here and not from a saved choice, so the saved language
        // stays 0 until a test confirms one.
        InitializeInGerman();
    }

    ConfirmationDialog& MakeConfirmationDialog() {
        ConfirmationDialog* dialog = nullptr;
        MakeLocalized("ConfirmationDialog", [&](engine::GameObject& object) {
            auto* root = dynamic_cast<engine::RectTransform*>(object.transform());
            object.AddComponent<engine::CanvasGroup>();
            dialog = object.AddComponent<ConfirmationDialog>();
            dialog->headerText =
                scene.AddRect("Header", root).gameObject()->AddComponent<engine::Text>();
            dialog->messageText =
                scene.AddRect("Message", root).gameObject()->AddComponent<engine::Text>();
            for (auto* slot : {&dialog->confirmButton, &dialog->cancelButton}) {
                engine::GameObject& button = *scene.AddRect("Button", root).gameObject();
                button.AddComponent<engine::Text>();
                *slot = button.AddComponent<Button>();
            }
        });
        // Registration is what lets the widget find the dialog; without it a click ends in the "No
        // ConfirmationDialog" error.
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }

    void Open() {
        auto opening = widget->Open();
        // A fatal assertion in a helper leaves just the helper, so the calling test still runs on
        // after a failure here. The fake pool awaits nothing, so opening is expected to finish
        // without running a frame.
        ASSERT_TRUE(opening.IsCompleted());
    }
    std::vector<L> Languages() const {
        std::vector<L> languages;
        for (const LanguageButton* button : widget->LanguageButtons()) {
            languages.push_back(button->Language());
        }
        return languages;
    }
    LanguageButton& ButtonFor(L language) {
        for (LanguageButton* button : widget->LanguageButtons()) {
            if (button->Language() == language) {
                return *button;
            }
        }
        // Throwing ends the test at once, where a null result would have to be checked by the
        // callers.
        throw std::logic_error("no button for the language");
    }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text->GetText(); }
    static std::string Label(const engine::Ref<Button>& button) { return button->GetText(); }

    engine::RectTransform* content = nullptr;
    Button* close = nullptr;
    LanguageWidget* widget = nullptr;
};

TEST_F(LanguageWidgetTest, OpeningBuildsOneButtonPerSupportedLanguageGrowingInTurn) {
    Open();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    EXPECT_EQ(Languages(), localization.SupportedLanguages());
    std::vector<std::string> names;
    for (LanguageButton* button : widget->LanguageButtons()) {
        names.push_back(button->GetText());
        EXPECT_EQ(button->transform()->Parent(), content);
        // German is the current language, so its button alone carries the active sprite.
        EXPECT_EQ(button->GetImage()->GetSprite(),
                  button->Language() == L::German ? activeSprite : defaultSprite);
    }
    EXPECT_THAT(names, ElementsAre("Deutsch", "English", "Español", "Français", "Italiano",
                                   "Русский", "中文", "日本語", "한국어"));
    // The pool notes a path per request, so nine paths mean nine separate requests, one per
    // language.
    EXPECT_EQ(pool.paths.size(), 9u);
    EXPECT_EQ(pool.paths.front(), "Prefabs/UI/LanguageButton");

    // Each button grows from nothing over 0.4 s of real time, 0.06 s after the one before.
    const auto tweens = engine::TweenManager::Current().ActiveTweens();
    float lastDelay = 0.0f;
    for (std::size_t i = 0; i < widget->LanguageButtons().size(); ++i) {
        const engine::Transform* target = widget->LanguageButtons()[i]->transform();
        EXPECT_EQ(target->LocalScale(), engine::Vector3::zero);
        // Tweens are matched by the address of the transform they act on, so their order in the
        // list does not matter.
        const auto tween = std::find_if(tweens.begin(), tweens.end(), [&](const engine::Tween& t) {
            return t.Target() == static_cast<const engine::Object*>(target);
        });
        ASSERT_NE(tween, tweens.end());
        // The delay grows with the index: button 0 starts at 0 s, button 1 at 0.06 s and button 8
        // at 8 * 0.06 = 0.48 s.
        EXPECT_NEAR(tween->Delay(), 0.06f * static_cast<float>(i), 1e-6f);
        EXPECT_FLOAT_EQ(tween->Duration(), 0.4f);
        EXPECT_TRUE(tween->IsUnscaled());
        lastDelay = tween->Delay();
    }
    EXPECT_NEAR(lastDelay, 0.48f, 1e-6f);
    // Korean is the last button, so its growth ends at 0.48 + 0.4 = 0.88 s; one second is enough
    // for the whole row.
    scene.Run(1.0f);
    EXPECT_EQ(ButtonFor(L::Korean).transform()->LocalScale(), engine::Vector3::one);
}

TEST_F(LanguageWidgetTest, OpeningAgainReusesThePooledButtonsAndTheCloseButtonHidesIt) {
    Open();
    Open();
    EXPECT_EQ(Languages(), localization.SupportedLanguages());
    // Nine made after two openings means the second one was served from parked buttons. The child
    // count would be higher if the old ones had stayed under the content.
    EXPECT_EQ(pool.made, 9);
    EXPECT_EQ(content->ChildCount(), 9);

    close->ForceClick();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
}

TEST_F(LanguageWidgetTest, ConfirmingSavesTheLanguageAndRebootsCancellingChangesNothing) {
    ConfirmationDialog& dialog = MakeConfirmationDialog();
    Open();

    ButtonFor(L::French).ForceClick();
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(Label(dialog.headerText), "Sprache");
    EXPECT_EQ(Label(dialog.messageText), "Zu Français wechseln?");
    EXPECT_EQ(Label(dialog.confirmButton), "Bestätigen");
    EXPECT_EQ(Label(dialog.cancelButton), "Abbrechen");

    dialog.cancelButton->ForceClick();
    EXPECT_FALSE(dialog.IsActive());
    // Zero stands for no saved choice, so cancelling has left the save as it was.
    EXPECT_EQ(SavedLanguage(), 0);
    EXPECT_THAT(stateMachine.savedLanguageAtReboot, IsEmpty());
    EXPECT_EQ(localization.CurrentLanguage(), L::German);

    ButtonFor(L::French).ForceClick();
    dialog.confirmButton->ForceClick();
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(SavedLanguage(), static_cast<int>(L::French));
    // The recorder reads the save at the moment of the reboot. Rebooting before saving would put 0
    // here instead of French.
    EXPECT_THAT(stateMachine.savedLanguageAtReboot, ElementsAre(static_cast<int>(L::French)));
    EXPECT_EQ(localization.CurrentLanguage(), L::French);

    // The current language is no exception.
    ButtonFor(L::German).ForceClick();
    dialog.confirmButton->ForceClick();
    EXPECT_THAT(stateMachine.savedLanguageAtReboot,
                ElementsAre(static_cast<int>(L::French), static_cast<int>(L::German)));
}

TEST_F(LanguageWidgetTest, WithoutAConfirmationDialogAClickIsLoggedAndChangesNothing) {
    Open();
    // Capturing starts after opening, so the error found below comes from the click.
    engine::LogCapture log;
    ButtonFor(L::French).ForceClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No ConfirmationDialog"));
    EXPECT_THAT(stateMachine.savedLanguageAtReboot, IsEmpty());
}

}  // namespace
}  // namespace game::testing
