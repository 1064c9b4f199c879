/*
 * Gives the main record an empty MapSaveData for each map type it lacks.
 */
#include "persistence/migration/FillMissingMapDataMigrationStep.h"

#include <string>

#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void FillMissingMapDataMigrationStep::Migrate() {
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    for (const MapType mapType : EnumValues<MapType>()) {
        // Unknown is not a real map and gets no entry; existing entries stay untouched, so a
        // repeat run adds nothing.
        if (mapType == MapType::Unknown || main->mapsData.ContainsKey(mapType)) {
            continue;
        }
        main->mapsData.Add(mapType, MapSaveData{});
        Log::Migration("Added missing map data for " + EnumText(mapType));
    }
}

}  // namespace game
