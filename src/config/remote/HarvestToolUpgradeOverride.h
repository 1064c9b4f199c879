#pragma once

#include <vector>

#include "config/remote/ResourcePackOverride.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// Remote replacement of one harvest-tool level (an index into the tool's level list).
struct HarvestToolUpgradeOverride {
    int level = 0;
    std::vector<ResourcePackOverride> upgradeResources;
    int damage = -1;
    int toolUpgradeDuration = 0;

    static void Describe(engine::Schema<HarvestToolUpgradeOverride>& schema);
};

}  // namespace game
