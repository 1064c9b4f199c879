/*
 * Writes remote overrides into a weapon configuration's level list, in the order given. Each entry
 * is checked as a whole and then written field by field, so a later entry for the same level wins
 * only in the fields it sets.
 */
#include "config/records/HarvestToolConfigTools.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace game {

WeaponConfig& HarvestToolConfigTools::ApplyHarvestingToolConfigRemoteOverride(
    WeaponConfig& harvestingToolConfig,
    const std::vector<HarvestToolUpgradeOverride>& overrides) const {
    for (const HarvestToolUpgradeOverride& change : overrides) {
        if (!Apply(harvestingToolConfig, change)) {
            // Levels count from 0 in the data and from 1 in the log: level 2 is reported as 3. The
            // saturating add keeps the largest int from overflowing.
            engine::log::Error("Tool upgrade lvl " +
                               std::to_string(engine::Mathf::SaturatingAdd(change.level, 1)) +
                               " override is failed");
        }
    }
    return harvestingToolConfig;
}

bool HarvestToolConfigTools::Apply(WeaponConfig& config,
                                   const HarvestToolUpgradeOverride& change) const {
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (change.level < 0 || change.level >= static_cast<int>(config.levels.size())) {
        return false;
    }
    // The whole entry is checked before anything is written, so a failing one changes nothing.
    std::vector<UpgradeResources> resources;
    if (!ResolvePacks(change.upgradeResources, lookup_, resources)) {
        return false;
    }
    WeaponUpgradeConfig& level = config.levels[static_cast<std::size_t>(change.level)];
    // Zero or less means "not overridden" and keeps the configured value; the duration follows the
    // same rule.
    if (change.damage > 0) {
        level.damage = change.damage;
    }
    if (change.toolUpgradeDuration > 0) {
        level.toolUpgradeDuration = change.toolUpgradeDuration;
    }
    // An empty list keeps the configured cost, so an override can replace a level's cost but not
    // clear it.
    if (!resources.empty()) {
        level.upgradeResources = std::move(resources);
    }
    return true;
}

}  // namespace game
