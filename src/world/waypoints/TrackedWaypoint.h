#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class WaypointTracker;

// One waypoint on show: the tag it was added under, what it marks and the tracker drawing it.
struct TrackedWaypoint {
    std::string waypointTag;
    engine::Ref<engine::Transform> waypointTransform;
    engine::Ref<WaypointTracker> assignedTracker;
};

}  // namespace game
