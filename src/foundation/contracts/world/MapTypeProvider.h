#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

// The current scene's map type, set by each scene as it initializes.
class MapTypeProvider {
public:
    using Contracts = engine::Contracts<>;

    game::MapType MapType() const { return mapType_; }
    void SetMapType(game::MapType mapType) {
        mapType_ = mapType;
        onMapTypeChanged_.Raise(mapType);
    }
    engine::Event<game::MapType>& OnMapTypeChanged() { return onMapTypeChanged_; }

private:
    game::MapType mapType_ = game::MapType::CampHub;
    engine::Event<game::MapType> onMapTypeChanged_;
};

}  // namespace game
