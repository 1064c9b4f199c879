/*
 * Shows either a running repair or how much of each required resource has been placed in the
 * building. Setup stores the building first, because the requirements coroutine reads it from the
 * member and not from an argument. Held amounts come from the building itself, not from the
 * player's inventory.
 */
#include "hub/maps/MapInterestPointRepairableBuilding.h"

#include <vector>

#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"
#include "engine/di/Instantiator.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/maps/MapProgressWidget.h"

namespace game {

void MapInterestPointRepairableBuilding::Describe(
    engine::Schema<MapInterestPointRepairableBuilding>& s) {
    s.Base<MapRequirementsPoint>();
}

void MapInterestPointRepairableBuilding::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MapInterestPointRepairableBuilding::Construct);
}

void MapInterestPointRepairableBuilding::Setup(RepairableBuildingBehaviour& building) {
    repairableBuilding_ = &building;
    const bool inProgress = building.IsRepairInProgress();
    ShowInProgress(inProgress);
    if (!inProgress) {
        DisplayRequirements().Forget();
    } else if (MapProgressWidget* progress = mapProgressWidget.Get()) {
        // Zero seconds left marks the repair as completed, so the popup opens already folded.
        progress->Setup(building, building.sprite.Key(), building.SecondsLeft() == 0);
    }
}

engine::Task<void> MapInterestPointRepairableBuilding::DisplayRequirements() {
    ClearRequirements();
    RepairableBuildingBehaviour* building = repairableBuilding_.Get();
    if (building == nullptr) {
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    // Copied because the building that owns the list may be destroyed while an entry is being
    // added.
    const std::vector<ResourcePack> required = building->requiredItems;
    for (const ResourcePack& pack : required) {
        const ResourceBaseConfig* resource = pack.resource.Get();
        if (resource == nullptr || alive.Expired()) {
            continue;
        }
        // The building keeps one placed entry per required resource.
        const int held =
            repairableBuilding_ ? repairableBuilding_->PlacedAmountOf(resource->key) : 0;
        co_await AddRequirement(resource->sprite, pack.amount, held);
    }
}

}  // namespace game
