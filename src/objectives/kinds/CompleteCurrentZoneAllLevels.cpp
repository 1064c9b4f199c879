/*
 * Measures progress through one expedition zone straight from its save records. The count and the
 * requirement both ask the zones facade for the last unlocked expedition at each call, so they
 * move to the next zone together as soon as a level there unlocks. The start writes the title,
 * compares the two and completes only on a match. Until injection has supplied the facade, both
 * numbers fall back to the base's and the start does nothing beyond the base's.
 */
#include "objectives/kinds/CompleteCurrentZoneAllLevels.h"

#include <algorithm>

#include "config/records/ExpeditionConfigs.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ExpeditionMapShortcut.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void CompleteCurrentZoneAllLevels::Describe(engine::Schema<CompleteCurrentZoneAllLevels>& s) {
    s.Base<Objective>();
    s.Field("continueObjectiveForNextZone",
            &CompleteCurrentZoneAllLevels::continueObjectiveForNextZone);
}

void CompleteCurrentZoneAllLevels::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CompleteCurrentZoneAllLevels::ConstructCompleteCurrentZone);
}

void CompleteCurrentZoneAllLevels::ConstructCompleteCurrentZone(
    IZonesFacade& zonesFacade, ILocalizationService& localizationService,
    UIManagerProvider& uiManagerProvider) {
    zonesFacade_ = &zonesFacade;
    localizationService_ = &localizationService;
    uiManagerProvider_ = &uiManagerProvider;
}

int CompleteCurrentZoneAllLevels::PointsCollected() const {
    if (zonesFacade_ == nullptr) {
        return pointsCollected;
    }
    // A null record is not counted here, though GetPointsRequirement counts it by list size: five
    // entries with three completed and one null read as 3 of 5.
    const std::vector<ExpeditionLevelSaveData*> records =
        zonesFacade_->GetZoneAllLevelsSaveData(zonesFacade_->GetLastUnlockedExpedition().zoneName);
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto* record) {
        return record != nullptr && record->isCompleted;
    }));
}

int CompleteCurrentZoneAllLevels::GetPointsRequirement() {
    if (zonesFacade_ == nullptr) {
        return Objective::GetPointsRequirement();
    }
    return static_cast<int>(
        zonesFacade_->GetZoneAllLevelsSaveData(zonesFacade_->GetLastUnlockedExpedition().zoneName)
            .size());
}

void CompleteCurrentZoneAllLevels::StartObjective() {
    Objective::StartObjective();
    if (zonesFacade_ == nullptr) {
        return;
    }
    const ExpeditionZoneName zone = zonesFacade_->GetLastUnlockedExpedition().zoneName;
    const auto config = zonesFacade_->GetZoneConfig(zone);
    const std::string zoneName =
        config != nullptr ? localizationService_->GetLocalizedString(config->DisplayName) : "";
    // The leading space is part of the argument, so the localized text needs none before the
    // zone's name; without a zone config the argument is just that space.
    objectiveName = localizationService_->GetLocalizedString(kTitleKey, {" " + zoneName});
    // Equality is enough, as the count is taken from the same list as the size and can't exceed
    // it. An empty list matches too, 0 against 0.
    if (PointsCollected() != GetPointsRequirement()) {
        return;
    }
    ObjectiveSystem()->OnProgressUpdated(*this);
    // A full zone reports its progress in either case, but with the flag set and expeditions left
    // it stays open here.
    if (!continueObjectiveForNextZone || zonesFacade_->IsAllExpeditionsCompleted()) {
        CompleteObjective();
    }
}

void CompleteCurrentZoneAllLevels::OnObjectiveClicked() {
    if (zonesFacade_ != nullptr) {
        ShowCurrentZoneOpenLevel(uiManagerProvider_, *zonesFacade_);
    }
}

}  // namespace game
