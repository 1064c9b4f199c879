#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/balance/EnemyType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "persistence/records/ItemRecords.h"

namespace game {

// The boss-fight start event: zone and boss by their enumeration names.
struct BossFightStartedData {
    std::string ZoneName;
    std::string BossName;
    int Difficulty = 0;
    int KillsCount = 0;
};

// The boss-fight finish event, sent whenever the fight is left.
struct BossFightFinishedData {
    ExpeditionZoneName ZoneName = ExpeditionZoneName::VacationDistrict;
    EnemyType BossName{};
    int Difficulty = 0;
    int KillsCount = 0;
    std::vector<std::pair<std::string, int>> CollectedResources;
    std::vector<Equipment> CollectedEquipments;
    bool BossKilled = false;
};

}  // namespace game
