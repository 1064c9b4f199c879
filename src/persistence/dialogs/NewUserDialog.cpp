/*
 * Listens to the guest button only between enable and disable, and a guest click just logs a
 * warning. The login button gets no listener here because LoginButton handles its own click.
 */
#include "persistence/dialogs/NewUserDialog.h"

#include "engine/core/Log.h"
#include "persistence/dialogs/LoginButton.h"

namespace game {

void NewUserDialog::Describe(engine::Schema<NewUserDialog>& s) {
    s.Field("loginButton", &NewUserDialog::loginButton);
    s.Field("guestButton", &NewUserDialog::guestButton);
}

void NewUserDialog::OnEnable() {
    if (Button* guest = guestButton.Get()) {
        guestClick_ = engine::ScopedSubscription(guest->OnClick, [] {
            engine::log::Warning("[NewUserDialog] Playing as a guest is not implemented");
        });
    }
}

void NewUserDialog::OnDisable() {
    guestClick_.Reset();
}

}  // namespace game
