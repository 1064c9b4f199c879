/*
 * Wires the overlay's pause button to the pause dialog that suits the current map. Injection
 * stores the map type provider and the dialog kinds, OnInit subscribes to the button, and a tap
 * passes both on to OpenPauseDialog.
 */
#include "ui/hud/OverlayDialog.h"

#include "engine/core/Log.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "ui/core/Button.h"
#include "ui/hud/PauseDialogKinds.h"

namespace game {

void OverlayDialog::Describe(engine::Schema<OverlayDialog>& s) {
    s.Field("pauseButton", &OverlayDialog::pauseButton);
}

void OverlayDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OverlayDialog::Construct);
}

void OverlayDialog::Construct(MapTypeProvider& mapTypeProvider,
                              const PauseDialogKinds& pauseDialogs) {
    mapTypeProvider_ = &mapTypeProvider;
    pauseDialogs_ = &pauseDialogs;
}

void OverlayDialog::OnInit() {
    if (Button* button = pauseButton.Get()) {
        pauseClicked_ = engine::ScopedSubscription(button->OnClick, [this] { PauseClicked(); });
    } else {
        engine::log::Error("[OverlayDialog] " + Name() + " has no pause button");
    }
}

void OverlayDialog::PauseClicked() {
    if (IUIManager* manager = GetUIManager()) {
        // Both pointers are dereferenced unchecked, so Construct must have run before the first
        // tap.
        OpenPauseDialog(*manager, *mapTypeProvider_, *pauseDialogs_);
    }
}

}  // namespace game
