/*
 * Opens a FailDialog with given texts and an action, presses its close button through simulated
 * gestures, and counts how often the action runs. The fixture wires the texts and the button into
 * the dialog before calling Init, so each test only has to call Open and TapClose.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/FailDialog.h"

namespace game::testing {
namespace {

// A closed failure dialog with its three texts and a close button the pointer can tap.
class FailDialogTest : public UiFixture {
protected:
    FailDialogTest() : dialog(MakeDialog<FailDialog>("FailDialog", false, DialogType::Popup)) {
        auto* rect = dynamic_cast<engine::RectTransform*>(dialog.transform());
        dialog.headerText = TextUnder("Header", rect);
        dialog.messageText = TextUnder("Message", rect);
        Make(
            "Close",
            [&](engine::GameObject& object) {
                object.AddComponent<engine::Image>();
                close = object.AddComponent<Button>();
                dialog.confirmText =
                    TextUnder("Caption", dynamic_cast<engine::RectTransform*>(object.transform()));
            },
            rect);
        // The button gets a real extent because the tests press it with a tap gesture and not with
        // ForceClick.
        dynamic_cast<engine::RectTransform*>(close->transform())->SetSizeDelta({300, 120});
        dialog.closeButton = close;
        dialog.Init(ui);
    }

    engine::Text* TextUnder(const std::string& name, engine::RectTransform* parent) {
        return scene.AddRect(name, parent).gameObject()->AddComponent<engine::Text>();
    }
    void TapClose() { scene.Gestures().Tap(*close->gameObject()); }
    // The returned function holds the counter by reference, so it must not run after the test that
    // owns the counter has ended.
    std::function<void()> Count(int& calls) {
        return [&calls] { ++calls; };
    }

    FailDialog& dialog;
    Button* close = nullptr;
};

TEST_F(FailDialogTest, ShowsTheTextsAsGivenAndTheCloseButtonRunsTheActionOnceAndCloses) {
    int closes = 0;
    dialog.Open("ACCOUNT_LINKING_FAILED", "Please try later", "OK", Count(closes));

    EXPECT_TRUE(dialog.IsActive());
    // The header looks like a localization key but is expected unchanged, which pins that Open
    // does not translate its texts.
    EXPECT_EQ(dialog.headerText->GetText(), "ACCOUNT_LINKING_FAILED");
    EXPECT_EQ(dialog.messageText->GetText(), "Please try later");
    EXPECT_EQ(dialog.confirmText->GetText(), "OK");
    EXPECT_EQ(closes, 0);

    TapClose();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(dialog.gameObject()->ActiveSelf());
}

TEST_F(FailDialogTest, EachShowingRunsOnlyItsOwnActionOnce) {
    int first = 0;
    int second = 0;
    dialog.Open("A", "B", "C", Count(first));
    TapClose();
    // The texts are the same both times and only the action differs; had the first action been
    // kept, its count would reach two.
    dialog.Open("A", "B", "C", Count(second));
    TapClose();

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(dialog.IsActive());
}

TEST_F(FailDialogTest, WhileDisabledTheCloseButtonOnlyCloses) {
    int closes = 0;
    dialog.Open("A", "B", "C", Count(closes));
    dialog.SetEnabled(false);

    TapClose();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(dialog.IsActive());

    // Enabled again, it runs the action once more.
    dialog.SetEnabled(true);
    // Open without arguments shows the dialog again with the action from the first Open, which the
    // tap while disabled did not use up.
    dialog.Open();
    TapClose();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace game::testing
