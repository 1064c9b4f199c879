/*
 * Drives the button that leads to the skins screen. The lock image is set when the button is
 * enabled or injected, while a tap checks the unlock state afresh and then either shows a message
 * or loads and opens the dialog.
 */
#include "liveops/SkinsButton.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/skins/SkinsDialog.h"

namespace game {

void SkinsButton::Describe(engine::Schema<SkinsButton>& s) {
    s.Base<Button>();
    s.Field("lockedImage", &SkinsButton::lockedImage);
}

void SkinsButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsButton::Construct);
}

void SkinsButton::Construct(IUIManager& uiManager, IFeatureUnlocks& featureUnlockService) {
    uiManager_ = &uiManager;
    featureUnlockService_ = &featureUnlockService;
    // The button may have been enabled before injection, when the lock could not be set for want
    // of the service; running OnEnable again sets it now.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

bool SkinsButton::Unlocked() const {
    // Without the service the feature counts as locked.
    return featureUnlockService_ != nullptr &&
           featureUnlockService_->IsUnlocked(FeatureTypeId::ZombieNests);
}

void SkinsButton::OnEnable() {
    Button::OnEnable();
    if (engine::Image* lock = lockedImage.Get(); lock != nullptr && featureUnlockService_) {
        lock->gameObject()->SetActive(!Unlocked());
    }
}

void SkinsButton::ClickPerformed() {
    Button::ClickPerformed();
    if (uiManager_ == nullptr) {
        return;
    }
    if (!Unlocked()) {
        SkinsDialog::ShowMessage(uiManager_, *transform(), "PROGRESS_FURTHER");
        return;
    }
    OpenSkins().Forget();
}

engine::Task<void> SkinsButton::OpenSkins() {
    // ClickPerformed has already checked uiManager_ for null, so a new caller must do the same.
    IUIManager& uiManager = *uiManager_;
    SkinsDialog* dialog = co_await uiManager.GetDialogAsync<SkinsDialog>();
    if (dialog == nullptr) {
        engine::log::Error("[SkinsButton] No SkinsDialog to open");
        co_return;
    }
    uiManager.OpenDialog(*dialog);
}

}  // namespace game
