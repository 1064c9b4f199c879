/*
 * Works out which level a tool step asks for and what reaching it still costs. The requirement
 * comes from comparing the tool with the first listed resource; the cost function takes such a
 * number and, when the tool is below it, turns the next level's prices into remaining amounts.
 */
#include "objectives/kinds/ToolStepRule.h"

#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

std::vector<ObjectiveResourcePack> MissingUpgradeResources(const WeaponUpgradeConfig& next,
                                                           IInventory& inventory, bool showTick) {
    std::vector<ObjectiveResourcePack> requirements;
    for (const UpgradeResources& price : next.upgradeResources) {
        const ResourceBaseConfig* resource = price.resource.Get();
        const Resource* held = resource != nullptr ? inventory.GetResource(resource->key) : nullptr;
        ObjectiveResourcePack entry;
        entry.pack.resource = price.resource;
        // Nothing is clamped: a price of 10 with 4 held leaves 6, and with 15 held leaves -5. A
        // resource that does not resolve counts as none held, so its full price stays.
        entry.pack.amount = price.amount - (held != nullptr ? held->Amount() : 0);
        entry.showTick = showTick;
        requirements.push_back(std::move(entry));
    }
    return requirements;
}

int ToolStepRequirement(IHarvestToolUpgrade& tool,
                        const std::vector<engine::Ref<ResourceBehaviour>>& resources) {
    const int level = tool.GetToolLevel();
    const ResourceBehaviour* first = resources.empty() ? nullptr : resources.front().Get();
    // One step at most: tool level 2 against a resource of level 5 gives 3, against level 2 it
    // gives 2.
    return first != nullptr && first->Level() > level ? level + 1 : level;
}

std::vector<ObjectiveResourcePack> ToolStepCosts(IHarvestToolUpgrade& tool, IInventory& inventory,
                                                 int requirement) {
    if (tool.GetToolLevel() >= requirement) {
        return {};
    }
    const WeaponUpgradeConfig* next = tool.GetUpgradeToNextLevel();
    if (next == nullptr) {
        return {};
    }
    // The price is that of one level up, even when the requirement lies further away.
    return MissingUpgradeResources(*next, inventory, tool.IsToolUpgradeInProgress());
}

}  // namespace game
