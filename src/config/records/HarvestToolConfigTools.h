#pragma once

#include <vector>

#include "config/records/ResourceLookup.h"
#include "config/records/WeaponConfig.h"
#include "config/remote/HarvestToolUpgradeOverride.h"

namespace game {

// Applies the remote harvest-tool level overrides while the configuration loads.
class HarvestToolConfigTools {
public:
    explicit HarvestToolConfigTools(ResourceLookup lookup) : lookup_(std::move(lookup)) {}

    // Changes the config in place, override by override. A failed override (a level outside
    // the list, an unknown resource key) is logged and changes nothing.
    WeaponConfig& ApplyHarvestingToolConfigRemoteOverride(
        WeaponConfig& harvestingToolConfig,
        const std::vector<HarvestToolUpgradeOverride>& overrides) const;

private:
    bool Apply(WeaponConfig& config, const HarvestToolUpgradeOverride& change) const;

    ResourceLookup lookup_;
};

}  // namespace game
