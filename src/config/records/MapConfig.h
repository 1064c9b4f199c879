#pragma once

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/MapType.h"

namespace game {

class MapConfig : public engine::NamedAsset {
public:
    MapType mapType = MapType::CampHub;

    static void Describe(engine::Schema<MapConfig>& s) {
        s.Base<engine::NamedAsset>();
        s.Field("mapType", &MapConfig::mapType);
    }
};

}  // namespace game
