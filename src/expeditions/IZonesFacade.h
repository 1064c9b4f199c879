#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/hub/IMapsService.h"

namespace game {

// Zones, levels and the current expedition as the game flow reaches them.
class IZonesFacade {
public:
    virtual ~IZonesFacade() = default;
    virtual IMapsService& MapsService() = 0;
    // The zone has a configured level at this index.
    virtual bool HasZoneLevelConfig(ExpeditionZoneName zone, int levelIndex) = 0;
};

}  // namespace game
