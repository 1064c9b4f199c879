/*
 * Decides when the booster screen's HUD button is visible, marks it when a perk can be bought, and
 * opens the screen on a click. Enabling the button and UpdateView both go through CheckShowState,
 * which settles visibility and then the notification; a perk purchase refreshes the notification
 * alone. The services arrive by injection, so the state checks tolerate running before it.
 */
#include "liveops/boosters/PerkButton.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "liveops/BonusUpgradeDialog.h"

namespace game {

void PerkButton::Describe(engine::Schema<PerkButton>& s) {
    s.Base<ExpandableInternetButton>();
    s.Field("notificationObject", &PerkButton::notificationObject);
}

void PerkButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableInternetButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PerkButton::ConstructPerk);
}

void PerkButton::ConstructPerk(IPerkService& perkService, IUIManager& uiManager,
                               IFeatureUnlocks& featureUnlocks, ITimeService& timeService,
                               MapTypeProvider& mapTypeProvider) {
    perkService_ = &perkService;
    uiManager_ = &uiManager;
    featureUnlocks_ = &featureUnlocks;
    timeService_ = &timeService;
    mapTypeProvider_ = &mapTypeProvider;
}

bool PerkButton::ShouldShow() const {
    // Before injection the button stays hidden, as neither the map nor the unlock can be asked.
    if (mapTypeProvider_ == nullptr || featureUnlocks_ == nullptr) {
        return false;
    }
    const MapType map = mapTypeProvider_->MapType();
    return (MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone) &&
           featureUnlocks_->IsUnlocked(FeatureTypeId::Expeditions);
}

void PerkButton::CheckShowState() {
    SetIsActive(ShouldShow());
    UpdateNotification();
}

void PerkButton::UpdateNotification() {
    if (perkService_ == nullptr || timeService_ == nullptr) {
        return;
    }
    // One affordable kind is enough; when the minor upgrade is available, the major one is not
    // queried.
    const bool available = perkService_->NextMinorUpgradeAvailable().available ||
                           perkService_->NextMajorUpgradeAvailable().available;
    const bool shown = available && timeService_->HasConnection();
    if (engine::GameObject* dot = notificationObject.Get()) {
        dot->SetActive(shown);
    }
    // The order follows the same flag as the dot, so losing the connection moves the button from 0
    // back to 100 at the next update, even while a perk is available.
    SetOrder(shown ? kAvailableOrder : kIdleOrder);
}

void PerkButton::OnEnable() {
    ExpandableInternetButton::OnEnable();
    // Enabling can happen many times, so old handlers are dropped before new ones are added;
    // otherwise one purchase would run the update repeatedly.
    subscriptions_.Clear();
    if (perkService_ != nullptr) {
        subscriptions_.Add(perkService_->OnMinorPerkPurchased(), [this] { UpdateNotification(); });
        subscriptions_.Add(perkService_->OnMajorPerkPurchased(), [this] { UpdateNotification(); });
    }
    CheckShowState();
}

void PerkButton::OnDisable() {
    // Handlers go before the base class is disabled, so a purchase does not update a disabled
    // button.
    subscriptions_.Clear();
    ExpandableInternetButton::OnDisable();
}

void PerkButton::UpdateView() {
    CheckShowState();
}

// Offline the base button opens the no-connection dialog instead.
void PerkButton::ClickPerformed() {
    if (timeService_ == nullptr || !timeService_->HasConnection()) {
        ExpandableInternetButton::ClickPerformed();
        return;
    }
    // Online, the base click handling still runs first, and the dialog is opened after it.
    ExpandableInternetButton::ClickPerformed();
    uiManager_->OpenDialog<BonusUpgradeDialog>();
}

}  // namespace game
