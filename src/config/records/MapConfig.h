#pragma once

#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

class MapConfig : public engine::NamedAsset {
public:
    MapType mapType = MapType::CampHub;

    static void Describe(engine::Schema<MapConfig>& s);
};

}  // namespace game
