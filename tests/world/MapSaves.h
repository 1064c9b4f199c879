#pragma once

#include <utility>

#include "foundation/contracts/world/MapType.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/MapSaveData.h"
#include "support/FakeSaveDataService.h"

namespace game::world_test {

// Hands out the entry of `mapType` in the held main record, adding it when missing, as the
// save service does for the current scene.
class MapSaves : public test_support::FakeSaveDataService {
public:
    MapSaveData& GetCurrentMapData() override {
        auto main = LoadData<GameSaveDataV2>();
        if (MapSaveData* found = main->mapsData.Find(mapType)) {
            return *found;
        }
        main->mapsData.Add(mapType, MapSaveData{});
        return main->mapsData.At(mapType);
    }
    // That map's entry, added when missing.
    MapSaveData& Map(MapType type) {
        const MapType current = std::exchange(mapType, type);
        MapSaveData& entry = GetCurrentMapData();
        mapType = current;
        return entry;
    }

    MapType mapType = MapType::CampHub;
};

}  // namespace game::world_test
