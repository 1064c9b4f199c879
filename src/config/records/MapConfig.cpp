#include "config/records/MapConfig.h"

namespace game {

void MapConfig::Describe(engine::Schema<MapConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("mapType", &MapConfig::mapType);
    s.Field("completeObjectiveToUnlock", &MapConfig::completeObjectiveToUnlock);
    s.Field("expeditionZones", &MapConfig::expeditionZones);
}

}  // namespace game
