#include "persistence/records/MapDataDictionary.h"

namespace game {

MapDataDictionary::MapDataDictionary(std::vector<std::pair<MapType, MapSaveData>> entries) {
    for (auto& [mapType, map] : entries) {
        Add(mapType, std::move(map));
    }
}

void MapDataDictionary::FillMissingMaps() {
    for (const MapType mapType : EnumValues<MapType>()) {
        TryAdd(mapType, MapSaveData{});
    }
}

}  // namespace game
