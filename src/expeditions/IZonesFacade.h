#pragma once

#include <memory>
#include <string>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

struct MapConfig;

// The hub maps as the game flow reaches them.
class IMapsService {
public:
    virtual ~IMapsService() = default;
    // Makes the map the current hub and saves that choice.
    virtual void SetCurrentMap(std::shared_ptr<const MapConfig> mapConfig) = 0;
    // The scene of the current hub; empty when the saved hub has no scene.
    virtual std::string GetCurrentHubSceneName() = 0;
};

// Zones, levels and the current expedition as the game flow reaches them.
class IZonesFacade {
public:
    virtual ~IZonesFacade() = default;
    virtual IMapsService& MapsService() = 0;
    // The zone has a configured level at this index.
    virtual bool HasZoneLevelConfig(ExpeditionZoneName zone, int levelIndex) = 0;
};

}  // namespace game
