/*
 * Seeds the airport map with the camp hub's state in the main record, then saves it. It acts only
 * if the camp hub has an entry, the radio objective is completed and the airport has no completed
 * objectives yet.
 */
#include "persistence/migration/CopyCampHubMapDataToAirportMapDataMigrationStep.h"

#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

constexpr const char* CAMP_HUB_RADIO_OBJECTIVE = "94d06d22-bc90-4eb0-b42d-40c3c596e8be";

}  // namespace

void CopyCampHubMapDataToAirportMapDataMigrationStep::Migrate() {
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    if (!main->mapsData.ContainsKey(MapType::CampHub) ||
        !objectives_.IsObjectiveCompleted(CAMP_HUB_RADIO_OBJECTIVE)) {
        return;
    }
    // Taken before the camp reference, so that an entry added by this lookup cannot invalidate
    // that one.
    MapSaveData& airport = main->mapsData[MapType::AirportHub];
    if (!airport.completedObjectives.empty()) {
        return;
    }
    // Copies, so that a later change in one map never shows in the other.
    const MapSaveData& camp = main->mapsData.At(MapType::CampHub);
    // Each assignment replaces the airport's list rather than merging; members not named here keep
    // their airport values.
    airport.completedObjectives = camp.completedObjectives;
    airport.repairableBuildingsData = camp.repairableBuildingsData;
    airport.resourcePileData = camp.resourcePileData;
    airport.damagedResources = camp.damagedResources;
    airport.destroyedObjects = camp.destroyedObjects;
    airport.openedChests = camp.openedChests;
    saveDataService_.SaveData(main);
    Log::Migration("Copied CampHub map data to Airport map data");
}

}  // namespace game
