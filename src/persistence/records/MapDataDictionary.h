#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/contracts/world/MapType.h"
#include "foundation/utils/SerializableDictionary.h"
#include "persistence/records/MapSaveData.h"

namespace game {

// World state per map type. Every map type without an entry gets a new one when the
// dictionary is written (after the stored lists were built, so the document holds it from the
// next write on) and after it has been read.
class MapDataDictionary final : public SerializableDictionary<MapType, MapSaveData> {
public:
    MapDataDictionary() = default;
    explicit MapDataDictionary(std::vector<std::pair<MapType, MapSaveData>> entries);

    // Some map's completedObjectives holds the GUID. Reads the entries, not the stored value
    // list, which lags behind a map added since the last write.
    bool IsCompletedOnAnyMap(const std::string& guid) const;

protected:
    void OnSerializationPrepare() override;
    void OnSerializationComplete() override;

private:
    void FillMissingMaps();
};

}  // namespace game
