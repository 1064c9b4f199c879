/*
 * Names the members of a harvest-tool level override for the schema, which lets
 * harvestToolUpgradeOverride entries in the remote JSON fill them.
 */
#include "config/remote/HarvestToolUpgradeOverride.h"

namespace game {

void HarvestToolUpgradeOverride::Describe(engine::Schema<HarvestToolUpgradeOverride>& schema) {
    CONFIG_MEMBER(schema, HarvestToolUpgradeOverride, level);
    CONFIG_MEMBER(schema, HarvestToolUpgradeOverride, upgradeResources);
    CONFIG_MEMBER(schema, HarvestToolUpgradeOverride, damage);
    CONFIG_MEMBER(schema, HarvestToolUpgradeOverride, toolUpgradeDuration);
}

}  // namespace game
