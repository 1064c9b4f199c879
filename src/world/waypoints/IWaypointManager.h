#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/waypoints/TrackedWaypoint.h"

namespace engine {
struct Sprite;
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

// The scene's screen-edge markers, one per tag and per target.
class IWaypointManager {
public:
    virtual ~IWaypointManager();
    virtual const std::vector<TrackedWaypoint>& TrackedWaypoints() const = 0;
    // The whole layer at once.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Refused while the tag or the target is tracked already. The sprite replaces the type's
    // secondary icon where the type allows one.
    virtual void AddWaypoint(const std::string& tag, engine::Transform* target, WaypointType type,
                             std::shared_ptr<const engine::Sprite> spriteOverride,
                             bool isPulsatingOnDistance) = 0;
    virtual void RemoveWaypoint(const std::string& tag, bool withAnimation) = 0;
    virtual void RemoveWaypoints(WaypointType type, bool withAnimation) = 0;
};

// How project-wide code reaches the current scene's waypoint manager.
class IWaypointManagerProvider {
public:
    virtual ~IWaypointManagerProvider();
    // Null in scenes without one.
    virtual IWaypointManager* WaypointManager() = 0;
};

}  // namespace game
