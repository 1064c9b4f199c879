#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace game {

class WeaponConfig;
struct WeaponActionData;
struct WeaponUpgradeConfig;

// The one owner of the harvest tool's level, kept in the inventory record's first weapon entry
// and read from it on every call. Levels run from 1 to the configuration's entry count - 1; the
// upgrade from level L costs and lasts what entry L + 1 says.
class IHarvestToolUpgrade {
public:
    virtual ~IHarvestToolUpgrade() = default;
    // Raised after every change of the level this service makes.
    virtual engine::Event<>& OnToolLevelUpdated() = 0;
    // A finished camp upgrade: analytics at the old level, one level up, the upgrade's record
    // leaves the inventory record, which is saved at once; the upgraded dialog opens.
    virtual void UpgradeLevel(const WeaponActionData& weaponActionData) = 0;
    // Debug raises and lowers; nothing is saved.
    virtual void ForceIncreaseToolLevel(int count) = 0;
    virtual void ForceDecreaseToolLevel() = 0;
    // A tool picked up in the world sets the level outright (kept within the levels).
    virtual void UpgradeToLevel(int level) = 0;
    // The next level exists and the inventory holds its whole price.
    virtual bool CanUpgrade() = 0;
    virtual int GetToolLevel() = 0;
    // The current level is the last one of the tool's configuration.
    virtual bool IsMaxLevel() = 0;
    virtual std::shared_ptr<const WeaponConfig> GetToolsConfig() = 0;
    // Seconds of the upgrade to the next level; past the end, the last entry's.
    virtual int GetUpgradeDuration() = 0;
    // None at the last level.
    virtual const WeaponUpgradeConfig* GetUpgradeToNextLevel() = 0;
    // The last started upgrade has not run out yet.
    virtual bool IsToolUpgradeInProgress() = 0;
};

}  // namespace game
