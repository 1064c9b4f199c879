#pragma once

#include "engine/core/Event.h"

namespace game {

// Where the player is inside a map; saved by number.
enum class MapLocation {
    Hub = 0,
    Bunker = 1,
    Tutorial = 2,
    Expedition = 3,
    AirportInterior = 4,
    Unknown = 5,
    ZombieNest = 6,
};

// The scene's map as the graphics layer and the game flow reach it; the world subsystem
// implements it.
class IMap {
public:
    virtual ~IMap() = default;
    // Raised when the map has finished its initialisation.
    virtual engine::Event<>& OnMapInitialized() = 0;
    // Initializes the map once; later calls do nothing.
    virtual void Init() {}
    virtual void SetMapLocation(MapLocation location) { (void)location; }
};

}  // namespace game
