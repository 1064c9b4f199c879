#pragma once

#include <vector>

#include "config/records/ResourcePack.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// One timed task of a scavenger level: paid with its requirements at the start.
struct ScavengerUpgrade {
    int experienceReward = 20;
    int duration = 36000;
    std::vector<ResourcePack> requirements;

    static void Describe(engine::Schema<ScavengerUpgrade>& s);
};

// A scavenger level: its tasks, and the item find it adds for good once they are all claimed.
struct ScavengersLevelConfig {
    ExpeditionZoneName requiredExpeditionZone = ExpeditionZoneName::VacationDistrict;
    int itemFindIncrease = 0;
    std::vector<ScavengerUpgrade> upgrades;

    static void Describe(engine::Schema<ScavengersLevelConfig>& s);
};

// The scavenger levels; a level's index is its position.
class ScavengersConfig : public engine::NamedAsset {
public:
    std::vector<ScavengersLevelConfig> levelConfigs;

    static void Describe(engine::Schema<ScavengersConfig>& s);
};

}  // namespace game
