/*
 * Drives a ConfirmationDialog through Show and forced button clicks, checking which captions it
 * displays and when the confirm callback runs relative to the close. The fixture assembles the
 * dialog by hand: both buttons get a label text, injection runs from a child container that adds
 * the key-based localization, and the dialog is then registered and left inactive. A test
 * therefore starts from a closed dialog that is ready for Show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/ui/dialogs/KeyLocalization.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"

namespace game::testing {
namespace {

class ConfirmationDialogTest : public UiFixture {
protected:
    ConfirmationDialog& MakeConfirmation() {
        ConfirmationDialog* dialog = nullptr;
        {
            // The guard is held until the inner block ends, so both button fields are filled and
            // injection has run before it is released.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("ConfirmationDialog");
            dialog = rect.gameObject()->AddComponent<ConfirmationDialog>();
            for (auto* slot : {&dialog->confirmButton, &dialog->cancelButton}) {
                engine::RectTransform& button = scene.AddRect("Button", &rect);
                button.gameObject()->AddComponent<engine::Text>();
                *slot = button.gameObject()->AddComponent<Button>();
            }
            withTexts->Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }
    static std::string Caption(const engine::Ref<Button>& button) {
        return button->LabelText()->GetText();
    }

    KeyLocalization localization;
    // The lambda runs during construction and passes localization to the binding, so that member
    // has to stay declared above this one.
    std::unique_ptr<engine::DiContainer> withTexts = [this] {
        auto child = container.CreateSubContainer();
        child->Bind<ILocalizationService>().To<KeyLocalization>().FromInstance(localization);
        child->Build();
        return child;
    }();
};

TEST_F(ConfirmationDialogTest, OnlyTheTwoKnownCaptionsAreLocalized) {
    struct Case {
        std::string confirm, cancel, shownConfirm, shownCancel;
    };
    // A caption is known only in its own slot: the swapped third row expects "CANCEL" on the
    // confirm button to appear as given.
    const Case cases[] = {
        {"CONFIRM", "CANCEL", KeyLocalization::TextOf("CONFIRM"),
         KeyLocalization::TextOf("CANCEL")},
        {"Yes!", "No way", "Yes!", "No way"},
        {"CANCEL", "CONFIRM", "CANCEL", "CONFIRM"},
    };
    ConfirmationDialog& dialog = MakeConfirmation();
    for (const Case& c : cases) {
        dialog.Show("Header", "Message", c.confirm, c.cancel, {}, {});
        EXPECT_EQ(Caption(dialog.confirmButton), c.shownConfirm) << c.confirm;
        EXPECT_EQ(Caption(dialog.cancelButton), c.shownCancel) << c.cancel;
    }
}

TEST_F(ConfirmationDialogTest, ConfirmRunsBeforeTheCloseAndAnEmptyCancelOnlyCloses) {
    ConfirmationDialog& dialog = MakeConfirmation();
    std::vector<bool> activeWhenConfirmed;
    dialog.Show("H", "M", "CONFIRM", "CANCEL",
                [&] { activeWhenConfirmed.push_back(dialog.IsActive()); }, {});
    dialog.confirmButton->ForceClick();
    EXPECT_EQ(activeWhenConfirmed, std::vector<bool>{true});
    EXPECT_FALSE(dialog.IsActive());

    // This callback would add a second entry, so a size still at one shows that cancelling did not
    // run it.
    dialog.Show("H", "M", "CONFIRM", "CANCEL", [&] { activeWhenConfirmed.push_back(true); }, {});
    dialog.cancelButton->ForceClick();
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(activeWhenConfirmed.size(), 1U);
}

}  // namespace
}  // namespace game::testing
