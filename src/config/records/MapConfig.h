#pragma once

#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

// One hub map: its kind, the objectives any one of which unlocks it, and the expedition
// zones shown next to it.
class MapConfig : public engine::NamedAsset {
public:
    std::string displayName;
    MapType mapType = MapType::Unknown;
    SpriteAddress unlockedSprite;
    SpriteAddress mapWidgetIcon;
    SpriteAddress mapWidgetBackground;
    bool displayInSelection = false;
    // Vertical offset of the hub on the expedition map.
    float offsetYInMap = 0.0f;
    std::vector<std::string> completeObjectiveToUnlock;
    std::vector<engine::AssetRef<ExpeditionZoneConfigEditor>> expeditionZones;
    std::vector<DestructibleData> destructibleData;

    static void Describe(engine::Schema<MapConfig>& s);
};

}  // namespace game
