/*
 * Counts garage objectives claimed since the start and completes when the count reaches the points
 * requirement. Injection listens for visual changes and scene changes; claims are listened to only
 * from the start on, through a subscription of their own. The start and each visual change raise
 * locatingTruck_, and Update then searches for the truck's transform until it has one to follow.
 * Asking for the requirements can also complete the objective, when the garage has no current one.
 */
#include "objectives/kinds/UpgradeTruckObjective.h"

#include <algorithm>
#include <string>

#include "config/records/GarageConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/IGarageDialogs.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/TruckLook.h"
#include "persistence/records/Resource.h"

namespace game {

void UpgradeTruckObjective::Describe(engine::Schema<UpgradeTruckObjective>& s) {
    s.Base<Objective>();
    s.Field("vehicleVisualsChanger", &UpgradeTruckObjective::vehicleVisualsChanger);
}

void UpgradeTruckObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &UpgradeTruckObjective::ConstructUpgradeTruck);
}

void UpgradeTruckObjective::ConstructUpgradeTruck(IGarageObjectivesService& garageObjectives,
                                                  IGarageProgressService& garageProgress,
                                                  IObjectiveSystem& objectiveSystem,
                                                  ISceneService& sceneService,
                                                  IInventory& inventory,
                                                  IGarageDialogs& garageDialogs) {
    garageObjectives_ = &garageObjectives;
    objectiveSystem_ = &objectiveSystem;
    inventory_ = &inventory;
    garageDialogs_ = &garageDialogs;
    listeners_.Clear();
    // The handler only raises the flag and leaves the lookup to Update, since the new look need
    // not exist yet when the index changes.
    listeners_.Add(garageProgress.OnCarVisualsIndexChanged(),
                   [this](int) { locatingTruck_ = true; });
    // claimed_ lives outside the bag, so clearing the bag would leave it listening; it has to be
    // reset on its own.
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] {
        listeners_.Clear();
        claimed_.Reset();
    });
}

void UpgradeTruckObjective::StartObjective() {
    Objective::StartObjective();
    // Zeroed and reported before claims are listened to, so earlier claims do not count and a
    // repeated start begins again at 0.
    pointsCollected = 0;
    Report();
    // A repeated start listens once.
    claimed_ = engine::ScopedSubscription(garageObjectives_->OnObjectiveClaimed(),
                                          [this] { ObjectiveClaimed(); });
    locatingTruck_ = true;
}

// The truck's look may be made some frames later; it is looked for each frame until it is.
void UpgradeTruckObjective::Update() {
    if (!locatingTruck_) {
        return;
    }
    // Null leaves the flag up, and the search goes on in the next Update. Once found, the flag
    // falls and later frames cost one test.
    if (engine::Transform* truck = CurrentTruckTransform(vehicleVisualsChanger.Get())) {
        SetFollowTarget(truck);
        locatingTruck_ = false;
    }
}

void UpgradeTruckObjective::Report() {
    objectiveSystem_->OnProgressUpdated(*this);
}

// Each claim counts as one point, whichever garage objective it was for. With a requirement of 2,
// the first claim only reports and the second also completes.
void UpgradeTruckObjective::ObjectiveClaimed() {
    ++pointsCollected;
    Report();
    if (pointsCollected >= GetPointsRequirement()) {
        CompleteObjective();
    }
}

void UpgradeTruckObjective::OnObjectiveClicked() {
    Objective::OnObjectiveClicked();
    // The base class handles the tap in either case; the garage dialog follows only after the
    // objective with this id has been completed.
    if (objectiveSystem_->IsObjectiveCompleted(kGarageOpenedObjectiveId)) {
        garageDialogs_->OpenGarageDialog({});
    }
}

// A collected unique item counts as 1 and is tested first, so the inventory's amount for that key
// is not read. Other keys give the held amount, or 0 when there is no entry.
int UpgradeTruckObjective::OwnedAmount(const std::string& key) {
    if (inventory_->IsRequiredItemUniqueAndCollected(key)) {
        return 1;
    }
    const Resource* held = inventory_->GetResource(key);
    return held != nullptr ? held->Amount() : 0;
}

// Not a plain getter: without a current garage objective it fills the points up to the requirement
// and completes the objective, so a caller that only wants the list can trigger completion.
std::vector<ObjectiveResourcePack> UpgradeTruckObjective::GetObjectiveRequirements() {
    std::vector<ObjectiveResourcePack> requirements;
    const CarLevelObjectivesConfig* current =
        garageObjectives_ != nullptr ? garageObjectives_->GetCurrentObjectiveConfig() : nullptr;
    if (current == nullptr) {
        pointsCollected = GetPointsRequirement();
        // The list may be asked for repeatedly; this keeps the later calls from completing again.
        if (!Completed()) {
            CompleteObjective();
        }
        return requirements;
    }
    for (const ResourcePack& price : current->requiredResources) {
        const ResourceBaseConfig* resource = price.resource.Get();
        ObjectiveResourcePack entry;
        // The whole pack is copied first, so that only its amount differs from the configured
        // price.
        entry.pack = price;
        // A price of 5 with 2 owned leaves 3, and with 8 owned leaves -3; covered entries stay in
        // the list. A resource that does not resolve keeps its full price.
        entry.pack.amount = price.amount - (resource != nullptr ? OwnedAmount(resource->key) : 0);
        requirements.push_back(std::move(entry));
    }
    return requirements;
}

}  // namespace game
