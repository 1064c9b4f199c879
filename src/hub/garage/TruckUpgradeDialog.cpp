/*
 * Tells the player which expedition zone the truck's level leads to and takes them to it on the
 * map. RefreshTexts and LetsGo both search the zone list for a required level one above the
 * current index. They also both ask whether the airport hub is unlocked, one to choose the hint
 * and the other to choose where the map scrolls. The services from ConstructTruck must be in place
 * before the button is used.
 */
#include "hub/garage/TruckUpgradeDialog.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "ui/core/Button.h"

namespace game {

void TruckUpgradeDialog::Describe(engine::Schema<TruckUpgradeDialog>& s) {
    // The button is inherited, so its member pointer has the base class's type; the cast turns it
    // into one of this class, as the other fields have.
    s.Field("closeButton", static_cast<engine::Ref<Button> TruckUpgradeDialog::*>(
                               &TruckUpgradeDialog::closeButton));
    s.Field("descriptionText", &TruckUpgradeDialog::descriptionText);
    s.Field("infoText", &TruckUpgradeDialog::infoText);
    s.Field("letsGoButton", &TruckUpgradeDialog::letsGoButton);
}

void TruckUpgradeDialog::InjectFrom(engine::IInstantiator& instantiator) {
    // This override replaces the one in Dialog, so the base injection has to be called by name or
    // it would not run.
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TruckUpgradeDialog::ConstructTruck);
}

void TruckUpgradeDialog::ConstructTruck(IGarageProgressService& progress, IConfigsService& configs,
                                        ILocalizationService& localization, IZonesFacade& zones) {
    progress_ = &progress;
    configs_ = &configs;
    localization_ = &localization;
    zones_ = &zones;
}

void TruckUpgradeDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // Reading the level at opening time keeps the texts in step with a level gained since the last
    // opening.
    RefreshTexts();
}

void TruckUpgradeDialog::OnEnable() {
    // Clearing first leaves one click listener however often the dialog is enabled; two would run
    // LetsGo twice per click.
    buttonListener_.Clear();
    if (letsGoButton) {
        buttonListener_.Add(letsGoButton->OnClick, [this] { LetsGo(); });
    }
}

void TruckUpgradeDialog::LetsGo() {
    const int level = progress_->GetVehicleCurrentLevelIndex();
    IUIManager* uiManager = GetUIManager();
    ExpeditionMapDialog* map =
        uiManager != nullptr ? uiManager->GetDialog<ExpeditionMapDialog>() : nullptr;
    bool opened = false;
    for (const auto& zone : configs_->ExpeditionsConfig().expeditionZones) {
        // Required levels run one ahead of the index: at index 2 the zones that require level 3
        // match.
        if (zone == nullptr || zone->RequiredCarLevel != level + 1) {
            continue;
        }
        if (map == nullptr) {
            engine::log::Error("[TruckUpgradeDialog] The scene has no ExpeditionMapDialog");
            break;
        }
        // One opening: a second would run the map's opening steps again.
        if (!opened) {
            map->Open();
            opened = true;
        }
        // While the hub is locked, the map shows the hub instead of the zone. The loop goes on
        // after a match, so with several matching zones the last scroll request stands.
        if (zones_->MapsService().IsMapUnlocked(MapType::AirportHub)) {
            map->ScrollTo(zone->ZoneName);
        } else {
            map->ScrollTo(MapType::AirportHub);
        }
    }
    // Reached on every path, so the dialog closes even when no zone matched or the map is missing.
    Close();
}

void TruckUpgradeDialog::ShowInfo(bool shown) {
    if (infoText) {
        infoText->gameObject()->SetActive(shown);
    }
}

void TruckUpgradeDialog::RefreshTexts() {
    // Setup can be called before injection; the texts are then left as they are.
    if (progress_ == nullptr) {
        return;
    }
    const int level = progress_->GetVehicleCurrentLevelIndex();
    const auto& zones = configs_->ExpeditionsConfig().expeditionZones;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // With required levels 1, 2 and 3 and the truck at index 1, the entry at i = 1 matches and
        // the zone at i = 0 is the one to finish. If nothing matches, both texts keep their
        // content.
        if (zones[i] == nullptr || zones[i]->RequiredCarLevel != level + 1) {
            continue;
        }
        if (descriptionText) {
            descriptionText->SetText(localization_->GetLocalizedString(zones[i]->DisplayName) +
                                     "*");
        }
        // A first zone has no zone before it to finish.
        if (i == 0 || zones[i - 1] == nullptr) {
            ShowInfo(false);
            return;
        }
        // With the zone before it finished, the airport hub is the remaining condition: unlocked
        // means no hint, locked means the storyline hint.
        if (zones_->IsZoneAllLevelsCompleted(zones[i - 1]->ZoneName)) {
            if (zones_->MapsService().IsMapUnlocked(MapType::AirportHub)) {
                ShowInfo(false);
            } else {
                ShowInfo(true);
                infoText->SetText(localization_->GetLocalizedString(
                    "MAIN_STORYLINE_PROGRESS",
                    {localization_->GetLocalizedString("LOCATION_AIRPORT")}));
            }
            return;
        }
        // The zone before is unfinished, so the hint names it. There is no return here, and a
        // later matching zone would replace these texts.
        ShowInfo(true);
        infoText->SetText(localization_->GetLocalizedString(
            "TRUCK_REMINDER", {localization_->GetLocalizedString(zones[i - 1]->DisplayName)}));
    }
}

}  // namespace game
