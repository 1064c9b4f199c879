#pragma once

#include <vector>

#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/TriggerTracker.h"

namespace engine::physics_detail {

// Calls the handlers of both objects of each event, in event order. Handlers may move,
// deactivate or destroy objects: each call first checks that both colliders and the handler
// are still active and enabled. An exception from a handler is logged and dispatch goes on.
void Dispatch(const std::vector<TriggerEvent>& events);
void Dispatch(std::vector<CollisionEvent>& events);

}  // namespace engine::physics_detail
