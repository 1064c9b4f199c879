/*
 * Builds the map dictionary, searches completed objectives across maps, and makes both
 * serialization hooks top up absent map types through one shared helper.
 */
#include "persistence/records/MapDataDictionary.h"

#include <algorithm>

namespace game {

MapDataDictionary::MapDataDictionary(std::vector<std::pair<MapType, MapSaveData>> entries) {
    // The vector is taken by value, so each map's lists are moved out of this constructor's own
    // copy.
    for (auto& [mapType, map] : entries) {
        Add(mapType, std::move(map));
    }
}

bool MapDataDictionary::IsCompletedOnAnyMap(const std::string& guid) const {
    // Stops at the first map that holds the GUID.
    return std::any_of(begin(), end(), [&guid](const auto& entry) {
        const std::vector<std::string>& completed = entry.second.completedObjectives;
        return std::find(completed.begin(), completed.end(), guid) != completed.end();
    });
}

void MapDataDictionary::FillMissingMaps() {
    for (const MapType mapType : EnumValues<MapType>()) {
        TryAdd(mapType, MapSaveData{});
    }
}

void MapDataDictionary::OnSerializationPrepare() {
    FillMissingMaps();
}

void MapDataDictionary::OnSerializationComplete() {
    FillMissingMaps();
}

}  // namespace game
