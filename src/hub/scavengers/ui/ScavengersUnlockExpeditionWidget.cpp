/*
 * Tells the player which expedition zone a level still needs and takes them there. Refresh decides
 * from the zone's state whether the widget is visible at all, and the button swaps the scavengers
 * dialog for the map. Setup only stores the level, so a Refresh has to follow it for the change to
 * show.
 */
#include "hub/scavengers/ui/ScavengersUnlockExpeditionWidget.h"

#include "config/records/ExpeditionConfigs.h"
#include "config/records/ScavengersConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "ui/core/Button.h"

namespace game {

void ScavengersUnlockExpeditionWidget::Describe(
    engine::Schema<ScavengersUnlockExpeditionWidget>& s) {
    s.Field("expeditionToReachText", &ScavengersUnlockExpeditionWidget::expeditionToReachText);
    s.Field("goToExpeditionButton", &ScavengersUnlockExpeditionWidget::goToExpeditionButton);
}

void ScavengersUnlockExpeditionWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersUnlockExpeditionWidget::Construct);
}

void ScavengersUnlockExpeditionWidget::Construct(IZonesFacade& zones,
                                                 ILocalizationService& localization) {
    zones_ = &zones;
    localization_ = &localization;
    // Ends the earlier click subscription, also when no button is assigned this time.
    click_ = {};
    if (goToExpeditionButton) {
        click_ =
            engine::ScopedSubscription(goToExpeditionButton->OnClick, [this] { GoToExpedition(); });
    }
}

void ScavengersUnlockExpeditionWidget::Refresh() {
    if (levelConfig_ == nullptr || zones_ == nullptr) {
        return;
    }
    const bool reached = zones_->IsZoneReachedAndAvailable(levelConfig_->requiredExpeditionZone);
    // The widget switches off its own object once the zone is reached, so a later Refresh has to
    // come from outside to bring it back.
    gameObject()->SetActive(!reached);
    if (!reached && expeditionToReachText) {
        const auto zone = zones_->GetZoneConfig(levelConfig_->requiredExpeditionZone);
        // An unknown zone clears the text, so the name of a previous level's zone does not linger.
        expeditionToReachText->SetText(
            zone != nullptr ? localization_->GetLocalizedString(zone->DisplayName) : "");
    }
}

void ScavengersUnlockExpeditionWidget::GoToExpedition() {
    IUIManager* ui = GetUIManager();
    if (levelConfig_ == nullptr || ui == nullptr) {
        return;
    }
    auto* map = ui->GetDialog<ExpeditionMapDialog>();
    auto* scavengers = ui->GetDialog<ScavengersDialog>();
    // Both dialogs are checked before either is touched. Closing one first could leave the player
    // with no dialog open if the other is missing.
    if (map == nullptr || scavengers == nullptr) {
        engine::log::Error(
            "[ScavengersUnlockExpeditionWidget] the expedition map or the "
            "scavengers dialog is not registered");
        return;
    }
    const ExpeditionZoneName zone = levelConfig_->requiredExpeditionZone;
    const bool reachable = zones_->IsZoneReachedAndAvailable(zone);
    scavengers->Close();
    // The map calls back later, when the scavengers dialog may be gone. The reference lets the
    // callback test for that, where a raw pointer could not.
    const engine::Ref<ScavengersDialog> back(scavengers);
    map->Open({}, [back] {
        if (back) {
            back->Open();
        }
    });
    // A zone out of reach can only be shown on the map. The other branch covers a zone that was
    // reached since the last Refresh, and opens its levels at index 0.
    if (!reachable) {
        map->ScrollTo(zone);
    } else if (auto* levels = ui->GetDialog<ExpeditionZoneLevelsDialog>()) {
        levels->Open(zone, 0, true).Forget();
    }
}

}  // namespace game
