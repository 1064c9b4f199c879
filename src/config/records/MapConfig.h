#pragma once

#include <string>
#include <vector>

#include "config/records/ExpeditionConfigs.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

// One hub map: its kind, the objectives any one of which unlocks it, and the expedition
// zones shown next to it.
class MapConfig : public engine::NamedAsset {
public:
    MapType mapType = MapType::CampHub;
    std::vector<std::string> completeObjectiveToUnlock;
    std::vector<engine::AssetRef<ExpeditionZoneConfigEditor>> expeditionZones;

    static void Describe(engine::Schema<MapConfig>& s);
};

}  // namespace game
