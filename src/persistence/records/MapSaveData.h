#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/NullableText.h"

namespace game {

// A damaged world resource and its remaining health.
struct DamagedResource {
    NullableText guid;
    int health = 0;

    static void Describe(engine::Schema<DamagedResource>& s);
};

// World state of one map.
class MapSaveData {
public:
    std::vector<std::string> completedObjectives;
    std::vector<ActionData> resourcePileData;
    std::vector<std::string> destroyedObjects;
    std::vector<DamagedResource> damagedResources;
    std::vector<RepairableBuildingData> repairableBuildingsData;
    std::vector<std::string> openedChests;
    bool rateUpPopupShowed = false;
    // The map's badge in the map selection shows while this is true.
    bool isEnteredOnce = true;
    bool mainObjectiveCompleted = false;

    static void Describe(engine::Schema<MapSaveData>& s);
};

}  // namespace game
