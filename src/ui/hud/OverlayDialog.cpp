#include "ui/hud/OverlayDialog.h"

#include "engine/core/Log.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "ui/core/Button.h"
#include "ui/hud/PauseDialog.h"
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
    IUIManager* manager = GetUIManager();
    if (manager == nullptr) {
        return;
    }
    switch (mapTypeProvider_->MapType()) {
        case MapType::ZombieNest:
            manager->OpenDialogAsync(pauseDialogs_->zombieNests, {}).Forget();
            break;
        case MapType::Expedition:
            manager->OpenDialog(pauseDialogs_->expedition.type, {});
            break;
        default:
            manager->OpenDialog<PauseDialog>();
            break;
    }
}

}  // namespace game
