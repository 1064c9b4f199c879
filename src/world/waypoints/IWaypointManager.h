#pragma once

#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// What a world waypoint marks; saved by number in scenes.
enum class WaypointType {
    Simple = 0,
    Objective = 1,
    Enemy = 2,
    Chest = 3,
    Item = 4,
    Npc = 5,
    Bonus = 6,
    ZombieNestBarrel = 7,
};

// The scene's world waypoints, by tag.
class IWaypointManager {
public:
    virtual ~IWaypointManager() = default;
    virtual void AddWaypoint(const std::string& tag, engine::Transform* target, WaypointType type,
                             bool isPulsatingOnDistance) = 0;
    virtual void RemoveWaypoint(const std::string& tag, bool withAnimation) = 0;
};

// How project-wide code reaches the current scene's waypoint manager.
class IWaypointManagerProvider {
public:
    virtual ~IWaypointManagerProvider() = default;
    // Null in scenes without one.
    virtual IWaypointManager* WaypointManager() = 0;
};

}  // namespace game
