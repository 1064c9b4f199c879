#pragma once

#include "engine/di/Declarations.h"
#include "world/services/WorldObjectsSaveServiceBase.h"

namespace game {

// The saved world objects of a hub, the tutorial zone or a drive: the current map type's entry
// of the main progress record, added when the map has none yet, so every map type keeps its own
// lists.
class WorldObjectsSaveService final : public WorldObjectsSaveServiceBase {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<IWorldObjectsSaveService>;

    explicit WorldObjectsSaveService(ISaveDataService& saveDataService)
        : WorldObjectsSaveServiceBase(saveDataService) {}

protected:
    WorldObjectLists Lists() override;
};

}  // namespace game
