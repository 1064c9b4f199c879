#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine::physics_detail {

class CollisionWorld;
struct ColliderBody;

struct MotorSettings {
    float skinWidth = 0.0f;
    float stepOffset = 0.0f;
};

struct MotorResult {
    Vector3 displacement;
    std::uint8_t flags = 0;
    bool grounded = false;
};

// Collide-and-slide for an upright capsule, by sweeps against solid colliders: up (by the
// rise asked for, plus the step offset when grounded), along (sliding; surfaces steeper than
// the walkable slope are walls), then down (the step offset back, plus any fall), where
// landing on a walkable surface makes it grounded. It keeps skinWidth from what it meets.
MotorResult MoveCapsule(CollisionWorld& world, ColliderBody& body, const Vector3& delta,
                        const MotorSettings& settings, bool wasGrounded);

}  // namespace engine::physics_detail
