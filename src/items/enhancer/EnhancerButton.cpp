/*
 * Shows whether the enhancer is locked and whether an upgrade is available, and answers a tap with
 * the dialog or a short message. UpdateState asks the services afresh when the button is enabled
 * and when an EnhancerDialog closes. Injection and enabling may come in either order, and the
 * later of the two does the set-up.
 */
#include "items/enhancer/EnhancerButton.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/EnhancerViews.h"
#include "items/trinkets/ITrinketsServices.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

constexpr float kMessageLifetime = 1.0f;

}  // namespace

void EnhancerButton::Describe(engine::Schema<EnhancerButton>& s) {
    s.Base<Button>();
    s.Field("lockedImage", &EnhancerButton::lockedImage);
    s.Field("notificationImage", &EnhancerButton::notificationImage);
}

void EnhancerButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnhancerButton::Construct);
}

void EnhancerButton::Construct(IUIManager& uiManager, IFeatureUnlocks& featureUnlocks,
                               ITrinketsServices& trinkets) {
    uiManager_ = &uiManager;
    featureUnlocks_ = &featureUnlocks;
    trinkets_ = &trinkets;
    // An enable before injection stopped at the uiManager_ check, so OnEnable runs again here to
    // subscribe and draw the first state.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

bool EnhancerButton::Unlocked() const {
    return featureUnlocks_ != nullptr && featureUnlocks_->IsUnlocked(FeatureTypeId::Enhancer);
}

void EnhancerButton::OnEnable() {
    Button::OnEnable();
    if (uiManager_ == nullptr) {
        return;
    }
    dialogClosed_ =
        engine::ScopedSubscription(uiManager_->OnDialogClosed(), [this](Dialog& dialog) {
            // The event hands over a plain Dialog, so the cast picks out the enhancer and other
            // dialogs cause no refresh.
            if (dynamic_cast<EnhancerDialog*>(&dialog) != nullptr) {
                UpdateState();
            }
        });
    UpdateState();
}

// The handler captures this, so it is dropped while the button is disabled; a close missed
// meanwhile is made up for by UpdateState in OnEnable.
void EnhancerButton::OnDisable() {
    dialogClosed_.Reset();
    Button::OnDisable();
}

void EnhancerButton::UpdateState() {
    SetShown(lockedImage.Get(), !Unlocked());
    // One upgradable trinket or charm is enough for the dot, and the lock plays no part in it.
    const bool upgradable =
        trinkets_ != nullptr && (trinkets_->TrinketsUpgrade().IsAnyTrinketCanBeUpgraded() ||
                                 trinkets_->CharmsUpgrade().IsAnyCharmCanBeUpgraded());
    SetShown(notificationImage.Get(), upgradable);
}

void EnhancerButton::ClickPerformed() {
    Button::ClickPerformed();
    if (uiManager_ == nullptr) {
        return;
    }
    if (Unlocked()) {
        OpenEnhancer().Forget();
        return;
    }
    auto* info = uiManager_->GetDialog<InformationalDialog>();
    if (info == nullptr) {
        engine::log::Error("[EnhancerButton] No InformationalDialog for PROGRESS_FURTHER");
        return;
    }
    info->ShowLocalized(transform()->Position(), "PROGRESS_FURTHER", kMessageLifetime);
}

// The dialog may arrive after a suspension. Past the co_await only the local pointer is used, so
// nothing there reads this button's members.
engine::Task<void> EnhancerButton::OpenEnhancer() {
    IUIManager& uiManager = *uiManager_;
    EnhancerDialog* dialog = co_await uiManager.GetDialogAsync<EnhancerDialog>();
    if (dialog == nullptr) {
        engine::log::Error("[EnhancerButton] No EnhancerDialog to open");
        co_return;
    }
    dialog->Open();
}

}  // namespace game
