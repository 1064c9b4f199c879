#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/contracts/platform/EquipmentAnalyticsData.h"

namespace game {

// What a left expedition run reports: where it was, its seed and what it collected.
struct ExpeditionCompletedData {
    std::string ZoneName;
    int ExpeditionLevel = 0;  // 1-based
    std::uint32_t Seed = 0;
    std::vector<std::pair<std::string, int>> CollectedResources;
    std::vector<EquipmentAnalyticsData> CollectedEquipment;
};

// An incomplete run also reports how far each objective got.
struct ExpeditionFailedData : ExpeditionCompletedData {
    int KillEnemiesObjectiveAmount = 0;
    int KilledEnemies = 0;
    int KillEnemiesLeft = 0;
    int OpenEquipmentChestsObjectiveAmount = 0;
    int OpenedEquipmentChestsCount = 0;
    std::vector<std::string> ItemsToCollectObjective;  // the unique items' template addresses
    std::vector<std::string> CollectedUniqueItemsIds;
};

}  // namespace game
