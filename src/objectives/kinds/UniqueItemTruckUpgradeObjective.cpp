/*
 * Completes an objective once the garage objective that equals its config is claimed or lies
 * behind the truck's level. Injection resolves the config to a slot of level and index, which the
 * other methods share. Two paths then lead to completion: the claim event for exactly that slot,
 * and a test of the garage's state, made at the start and on Update while this is the current
 * objective.
 */
#include "objectives/kinds/UniqueItemTruckUpgradeObjective.h"

#include "config/records/ResourceConfigs.h"
#include "config/records/SourceType.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IGarageDialogs.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void UniqueItemTruckUpgradeObjective::Describe(engine::Schema<UniqueItemTruckUpgradeObjective>& s) {
    s.Base<Objective>();
    s.Field("config", &UniqueItemTruckUpgradeObjective::config);
}

void UniqueItemTruckUpgradeObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &UniqueItemTruckUpgradeObjective::ConstructUniqueItemTruck);
}

void UniqueItemTruckUpgradeObjective::ConstructUniqueItemTruck(
    IGarageObjectivesService& garageObjectives, ISceneService& sceneService,
    ILocalizationService& localizationService, IGarageProgressService& garageProgress,
    IGarageDialogs& garageDialogs) {
    garageObjectives_ = &garageObjectives;
    sceneService_ = &sceneService;
    localizationService_ = &localizationService;
    garageProgress_ = &garageProgress;
    garageDialogs_ = &garageDialogs;
    slot_ = garageObjectives.GetCarLevelAndIndexByConfig(config);
    if (!slot_) {
        // It could never complete: its copy differs from every garage objective.
        engine::log::Error("No garage objective equals the config of " + gameObject()->Name());
    }
    // Clearing first keeps a repeated injection from handling one claim twice.
    listeners_.Clear();
    listeners_.Add(garageObjectives.OnSpecificObjectiveClaimed(), [this](int level, int objective) {
        SpecificObjectiveClaimed(level, objective);
    });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void UniqueItemTruckUpgradeObjective::Report(int points) {
    // The count is stored even when there is no objective system to tell.
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

bool UniqueItemTruckUpgradeObjective::CompleteWhenDone() {
    if (!slot_) {
        return false;
    }
    const auto [level, objective] = *slot_;
    // For slot (2, 1), a truck at level index 3 is done whatever was claimed, while at index 2 the
    // claim decides. A truck below the slot's level also needs the claim.
    if (level >= garageProgress_->GetVehicleCurrentLevelIndex() &&
        !garageObjectives_->IsObjectiveClaimed(level, objective)) {
        return false;
    }
    // The full count is reported before completion, so the progress does not end at 0.
    Report(1);
    CompleteObjective();
    return true;
}

void UniqueItemTruckUpgradeObjective::StartObjective() {
    // Named first: a step found done at its start still passes through the panel, which would
    // show the text's bare placeholder.
    SetupName();
    // A step already done completes here and skips both the base start and the report of 0, which
    // would undo the 1 just reported.
    if (CompleteWhenDone()) {
        return;
    }
    Objective::StartObjective();
    Report(0);
}

void UniqueItemTruckUpgradeObjective::SetupName() {
    // The first resource with the Unique source gives the name; the others are passed over, as are
    // references that do not resolve.
    for (const ResourcePack& pack : config.requiredResources) {
        const ResourceBaseConfig* resource = pack.resource.Get();
        if (resource != nullptr && HasSource(resource->sourceType, SourceType::Unique)) {
            // The display name is itself a text key, so it is localized before it goes into the
            // outer text.
            objectiveName = localizationService_->GetLocalizedString(
                "OBJECTIVE_UPGRADE_TRUCK_UNIQUE_ITEM",
                {localizationService_->GetLocalizedString(resource->displayName)});
            return;
        }
    }
    engine::log::Error("No unique resource found for " + gameObject()->Name());
}

void UniqueItemTruckUpgradeObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    // Completed() ends the polling after success. The other tests hold completion back until this
    // objective is current and the scene is ready, so a claim that raised no event here is still
    // noticed then.
    if (Completed() || system == nullptr || system->GetCurrentObjective() != this ||
        sceneService_->CurrentScene() == nullptr || !Scene::IsReady()) {
        return;
    }
    CompleteWhenDone();
}

void UniqueItemTruckUpgradeObjective::SpecificObjectiveClaimed(int levelIndex, int objectiveIndex) {
    // Level and index must both match: a claim of (2, 0) or (1, 1) leaves slot (2, 1) open.
    if (!slot_ || *slot_ != std::pair{levelIndex, objectiveIndex}) {
        return;
    }
    Report(pointsCollected + 1);
    CompleteObjective();
}

void UniqueItemTruckUpgradeObjective::OnObjectiveClicked() {
    // Only the index is handed over, not the level. Without a slot the garage still opens, just
    // not on a particular objective.
    if (slot_) {
        garageDialogs_->OpenGarageDialogOn(slot_->second);
    } else {
        garageDialogs_->OpenGarageDialog({});
    }
}

}  // namespace game
