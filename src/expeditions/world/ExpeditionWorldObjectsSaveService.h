#pragma once

#include "engine/di/Declarations.h"
#include "world/services/WorldObjectsSaveServiceBase.h"

namespace game {

class IZonesFacade;

// The world objects of the expedition scene, kept in the current level's record. During a boss
// fight that is the boss zone's first level, or a blank that is never stored.
class ExpeditionWorldObjectsSaveService final : public WorldObjectsSaveServiceBase {
public:
    using Deps = engine::Deps<ISaveDataService, IZonesFacade>;
    using Contracts = engine::Contracts<IWorldObjectsSaveService>;

    ExpeditionWorldObjectsSaveService(ISaveDataService& saveDataService, IZonesFacade& zonesFacade)
        : WorldObjectsSaveServiceBase(saveDataService), zonesFacade_(zonesFacade) {}

protected:
    WorldObjectLists Lists() override;

private:
    IZonesFacade& zonesFacade_;
};

}  // namespace game
