#pragma once

#include "engine/di/Declarations.h"

namespace game {

class IMap;

// The current scene's map, for the project's services; each scene's map sets itself here when
// it is injected.
class MapProvider {
public:
    using Contracts = engine::Contracts<>;

    IMap* Map = nullptr;
};

}  // namespace game
