/*
 * Keeps an idle loot button in step with the idle loot service and decides what a click does.
 * Update redraws the fill, the claim sprite and the notification, reading the state afresh each
 * time rather than listening for events. A click opens the claim widget when loot can be claimed,
 * or else shows how long is left.
 */
#include "hub/scavengers/ui/ScavengersIdleLootButton.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/ui/ScavengersCells.h"
#include "hub/scavengers/ui/ScavengersIdleLootWidget.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void ScavengersIdleLootButton::Describe(engine::Schema<ScavengersIdleLootButton>& s) {
    // Brings in the fields that Button itself describes, which this schema would otherwise lack.
    s.Base<Button>();
    s.Field("fillImage", &ScavengersIdleLootButton::fillImage);
    s.Field("lootNotification", &ScavengersIdleLootButton::lootNotification);
    s.Field("claimButtonImage", &ScavengersIdleLootButton::claimButtonImage);
    s.Field("claimButtonActiveSprite", &ScavengersIdleLootButton::claimButtonActiveSprite);
    s.Field("claimButtonInactiveSprite", &ScavengersIdleLootButton::claimButtonInactiveSprite);
    s.Field("idleLootWidget", &ScavengersIdleLootButton::idleLootWidget);
}

void ScavengersIdleLootButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersIdleLootButton::ConstructIdle);
}

void ScavengersIdleLootButton::ConstructIdle(IScavengersFacade& scavengers, IConfigsService&,
                                             ISceneService&, ILocalizationService& localization,
                                             IUIManager& uiManager) {
    scavengers_ = &scavengers;
    localization_ = &localization;
    uiManager_ = &uiManager;
}

void ScavengersIdleLootButton::Update() {
    Refresh();
}

void ScavengersIdleLootButton::Refresh() {
    // Update may run before injection, when there is no service to ask.
    if (scavengers_ == nullptr) {
        return;
    }
    IScavengersIdleLootService& idle = scavengers_->IdleLoot();
    if (fillImage) {
        fillImage->SetFillAmount(idle.GetNormalizedProgress());
    }
    if (claimButtonImage) {
        claimButtonImage->SetSprite(ScavengersCells::SpriteOf(
            idle.IsClaimAvailable() ? claimButtonActiveSprite : claimButtonInactiveSprite));
    }
    if (lootNotification) {
        // Lit only at the maximum reward, whereas the sprite above depends on whether a claim is
        // possible.
        lootNotification->SetActive(idle.IsMaxRewardReached());
    }
}

void ScavengersIdleLootButton::ClickPerformed() {
    Button::ClickPerformed();
    if (scavengers_ == nullptr) {
        return;
    }
    IScavengersIdleLootService& idle = scavengers_->IdleLoot();
    if (idle.IsClaimAvailable()) {
        if (idleLootWidget) {
            idleLootWidget->Open();
        }
        // Leaves even when no widget is wired, so the waiting message does not appear while a
        // claim is available.
        return;
    }
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    // localization_ is set together with uiManager_, so a dialog found here means that it can be
    // used below.
    if (info != nullptr) {
        engine::Vector3 at = transform()->Position();
        // Keeps the button's height but moves the message to x = 0: a button at (320, 40, 0) shows
        // it at (0, 40, 0).
        at.x = 0.0F;
        info->Show(at,
                   localization_->GetLocalizedString("CLAIM_IN") + " " +
                       Helper::Time().SecondsToFormattedTime(idle.GetSecondsLeftToClaim(),
                                                             *localization_, false, true),
                   INFO_LIFETIME);
    }
}

}  // namespace game
