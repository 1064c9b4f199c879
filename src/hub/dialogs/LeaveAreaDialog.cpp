/*
 * Listens to the confirm button only while the dialog is enabled. A click runs a replaceable
 * callback and then forces the music to its explore state.
 */
#include "hub/dialogs/LeaveAreaDialog.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "ui/core/Button.h"

namespace game {

void LeaveAreaDialog::Describe(engine::Schema<LeaveAreaDialog>& s) {
    s.Field("confirmButton", &LeaveAreaDialog::confirmButton);
}

void LeaveAreaDialog::InjectFrom(engine::IInstantiator& instantiator) {
    FloatingDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LeaveAreaDialog::Construct);
}

void LeaveAreaDialog::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void LeaveAreaDialog::OnEnable() {
    FloatingDialog::OnEnable();
    if (Button* confirm = confirmButton.Get()) {
        confirmClicked_ =
            engine::ScopedSubscription(confirm->OnClick, [this] { OnConfirmClicked(); });
    }
}

void LeaveAreaDialog::OnDisable() {
    // The handler captures a bare this, so it is dropped before the base class finishes disabling
    // the dialog.
    confirmClicked_.Reset();
    FloatingDialog::OnDisable();
}

void LeaveAreaDialog::OnConfirmClicked() {
    if (confirmAction_) {
        // The action may replace itself; run a copy.
        const std::function<void()> action = confirmAction_;
        action();
    }
    // Without the sounds service or its controller the music stays as it is; the action has run by
    // then.
    IMusicController* music = sounds_ != nullptr ? sounds_->MusicController() : nullptr;
    if (music != nullptr) {
        music->ForceMusicStateExplore();
    }
}

}  // namespace game
