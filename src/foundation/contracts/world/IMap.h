#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ISceneObjectives;
class MapChunk;
class ResourceBehaviour;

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

// The box of one player location of a map.
struct MapBounds {
    MapLocation location = MapLocation::Hub;
    engine::Vector3 center;
    engine::Vector3 extents;

    engine::Bounds Box() const {
        engine::Bounds box;
        box.SetCenter(center);
        box.SetExtents(extents);
        return box;
    }
};

// The scene's map: its lockable chunks and the player's location in it. The world subsystem
// implements it.
class IMap {
public:
    virtual ~IMap() = default;
    virtual MapLocation CurrentPlayerLocation() const = 0;
    // The chunks found by Init.
    virtual const std::vector<MapChunk*>& MapChunks() const = 0;
    // The scene's objectives; null where none are bound.
    virtual ISceneObjectives* ObjectiveSystem() const = 0;
    virtual engine::GameObject* GameObject() const = 0;
    virtual const std::vector<game::MapBounds>& MapBounds() const = 0;
    // Initializes the map and its chunks once; later calls do nothing.
    virtual void Init() = 0;
    // Raises OnMapLocationChange only when the location changes.
    virtual void SetMapLocation(MapLocation location) = 0;
    // The active chunks under the map, found afresh.
    virtual std::vector<MapChunk*> GetChunks() const = 0;
    // Raised when the map has finished its initialisation.
    virtual engine::Event<>& OnMapInitialized() = 0;
    virtual engine::Event<MapLocation>& OnMapLocationChange() = 0;
    virtual std::vector<MapChunk*> GetUnlockedChunks() const = 0;
    // Every chunk's resources, in chunk order.
    virtual std::vector<ResourceBehaviour*> GetResourceBehaviours() const = 0;
    // Null (logged) when no chunk has the GUID.
    virtual MapChunk* GetChunk(const std::string& guid) const = 0;
    // An all-zero box when the current location has none.
    virtual engine::Bounds GetCurrentLocationBounds() const = 0;
};

}  // namespace game
