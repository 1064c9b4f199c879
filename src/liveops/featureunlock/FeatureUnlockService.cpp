/*
 * Decides whether a feature is open by looking up its configuration and checking the listed
 * requirements against current game state. IsUnlocked walks the list, and IsRequirementMet judges
 * a single entry by asking the buildings, objectives, checkpoints or zones collaborator that the
 * entry's type selects. No answer is kept here, so the result follows the player's progress from
 * call to call.
 */
#include "liveops/featureunlock/FeatureUnlockService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "hub/buildings/IRepairableFacade.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

FeatureUnlockService::FeatureUnlockService(IRepairableFacade& repairables,
                                           IObjectiveSystem& objectives, IConfigsService& configs,
                                           ICheckpointService& checkpoints, IZonesFacade& zones)
    : repairables_(repairables),
      objectives_(objectives),
      configs_(configs),
      checkpoints_(checkpoints),
      zones_(zones) {}

bool FeatureUnlockService::IsUnlocked(FeatureTypeId feature) const {
    const auto config = configs_.GetFeatureUnlockConfig(feature);
    if (config == nullptr) {
        return false;
    }
    const auto& requirements = config->unlockRequirements;
    // An empty requirement list counts as met, so a feature that is configured without
    // requirements is open, unlike one with no configuration.
    return std::all_of(requirements.begin(), requirements.end(),
                       [this](const FeatureUnlockRequirement& r) { return IsRequirementMet(r); });
}

bool FeatureUnlockService::IsRequirementMet(const FeatureUnlockRequirement& requirement) const {
    switch (requirement.requirementTypeId) {
        case FeatureUnlockRequirementTypeId::RepairableBuilding:
            // The Default building type means no building was chosen; it counts as unmet without
            // asking the facade.
            return requirement.repairableBuildingType != RepairableBuildingType::Default &&
                   repairables_.IsAssembledOnAnyMap(requirement.repairableBuildingType);
        case FeatureUnlockRequirementTypeId::Objective:
            return objectives_.IsObjectiveCompleted(requirement.objectiveId);
        case FeatureUnlockRequirementTypeId::Checkpoint:
            return checkpoints_.IsCheckpointCompleted(requirement.checkpoint);
        case FeatureUnlockRequirementTypeId::IsZoneAllLevelsCompleted:
            return zones_.IsZoneAllLevelsCompleted(requirement.zoneId);
        // A type without a case above is logged and counts as unmet, so a new requirement type
        // keeps its features locked until it gets a case here.
        default:
            engine::log::Error("Requirement type " + EnumText(requirement.requirementTypeId) +
                               " can't be handled");
            return false;
    }
}

}  // namespace game
