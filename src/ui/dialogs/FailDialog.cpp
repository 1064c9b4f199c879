/*
 * Fills the labels, stores the action for the close button and opens the dialog. The click
 * subscription lasts from OnEnable to OnDisable.
 */
#include "ui/dialogs/FailDialog.h"

#include "engine/ui/Text.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"

namespace game {

// closeButton is inherited, so the type of its member pointer names the base class; the cast turns
// it into a FailDialog member pointer.
void FailDialog::Describe(engine::Schema<FailDialog>& s) {
    s.Field("headerText", &FailDialog::headerText);
    s.Field("messageText", &FailDialog::messageText);
    s.Field("confirmText", &FailDialog::confirmText);
    // Its close button is the confirm button of the layout.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> FailDialog::*>(&FailDialog::closeButton));
}

void FailDialog::Open(const std::string& header, const std::string& message,
                      const std::string& buttonText, Action onClose) {
    onClose_ = std::move(onClose);
    SetLabel(headerText, header);
    SetLabel(messageText, message);
    SetLabel(confirmText, buttonText);
    Open();
}

void FailDialog::OnEnable() {
    if (Button* button = closeButton.Get()) {
        // onClose_ is read at the moment of the click, so opening again while already enabled
        // needs no new subscription.
        closeClicked_ = engine::ScopedSubscription(button->OnClick, [this] {
            if (onClose_) {
                onClose_();
            }
        });
    }
}

void FailDialog::OnDisable() {
    closeClicked_.Reset();
}

}  // namespace game
