/*
 * Puts a sign-in or return question to the player and reports the choice through the callbacks
 * given to Show.
 */
#include "persistence/dialogs/ExistingAccountDialog.h"

#include "ui/core/Button.h"

namespace game {

void ExistingAccountDialog::Describe(engine::Schema<ExistingAccountDialog>& s) {
    s.Field("signInButton", &ExistingAccountDialog::signInButton);
    s.Field("returnButton", &ExistingAccountDialog::returnButton);
}

void ExistingAccountDialog::Show(Action onSignIn, Action onReturn) {
    // Stored before Open so that they are in place when the buttons go live; a later Show replaces
    // both.
    onSignIn_ = std::move(onSignIn);
    onReturn_ = std::move(onReturn);
    Open();
}

void ExistingAccountDialog::OnEnable() {
    if (Button* signIn = signInButton.Get()) {
        // Signing in leaves the dialog open, unlike Return, and the callback is looked up at the
        // click.
        signInClicked_ = engine::ScopedSubscription(signIn->OnClick, [this] {
            if (onSignIn_) {
                onSignIn_();
            }
        });
    }
    if (Button* back = returnButton.Get()) {
        returnClicked_ = engine::ScopedSubscription(back->OnClick, [this] { Return(); });
    }
}

void ExistingAccountDialog::OnDisable() {
    signInClicked_.Reset();
    returnClicked_.Reset();
}

void ExistingAccountDialog::Return() {
    // The callback runs before the dialog closes, and an empty one does not prevent closing.
    if (onReturn_) {
        onReturn_();
    }
    Close();
}

}  // namespace game
