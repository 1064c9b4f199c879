#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "objectives/ObjectiveResourcePack.h"

namespace game {

class IHarvestToolUpgrade;
class IInventory;
class ResourceBehaviour;
struct WeaponUpgradeConfig;

// The next tool level's price less what is held, one entry per priced resource in order:
// zero or below once covered.
std::vector<ObjectiveResourcePack> MissingUpgradeResources(const WeaponUpgradeConfig& next,
                                                           IInventory& inventory, bool showTick);

// The tool level a destroy objective asks for: the current level, one step more when the
// first resource is above it. None listed asks for the current level.
int ToolStepRequirement(IHarvestToolUpgrade& tool,
                        const std::vector<engine::Ref<ResourceBehaviour>>& resources);

// What the step still costs: empty when the tool is at the requirement or at its last level.
std::vector<ObjectiveResourcePack> ToolStepCosts(IHarvestToolUpgrade& tool, IInventory& inventory,
                                                 int requirement);

}  // namespace game
