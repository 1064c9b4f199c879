/*
 * Registers a hub map's fields after those of the asset base. Zones are held as references to
 * other assets, while the destructible data is stored in the map itself.
 */
#include "config/records/MapConfig.h"

namespace game {

void MapConfig::Describe(engine::Schema<MapConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("displayName", &MapConfig::displayName);
    s.Field("mapType", &MapConfig::mapType);
    s.Field("unlockedSprite", &MapConfig::unlockedSprite);
    s.Field("mapWidgetIcon", &MapConfig::mapWidgetIcon);
    s.Field("mapWidgetBackground", &MapConfig::mapWidgetBackground);
    s.Field("displayInSelection", &MapConfig::displayInSelection);
    s.Field("offsetYInMap", &MapConfig::offsetYInMap);
    // A list despite the singular name; one completed objective from it is enough.
    s.Field("completeObjectiveToUnlock", &MapConfig::completeObjectiveToUnlock);
    s.Field("expeditionZones", &MapConfig::expeditionZones);
    s.Field("destructibleData", &MapConfig::destructibleData);
}

}  // namespace game
