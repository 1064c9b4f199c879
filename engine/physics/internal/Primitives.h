#pragma once

#include <btBulletDynamicsCommon.h>

#include <optional>

#include "engine/physics/internal/ColliderBody.h"

namespace engine::physics_detail {

struct RayEntry {
    float fraction = 0.0f;  // along from -> to
    btVector3 point;
    btVector3 normal;
};

// Closed-form tests against the primitive shapes of colliders.

// Where the collider's shape sits in the world (inside its compound, for a rigid body's).
btTransform ShapePlacement(const ColliderBody& body);

// Where a ray from -> to enters the collider's shape, solved in closed form (Bullet's own ray
// test against convex shapes is iterative and millimetres off). A ray starting inside the
// shape does not hit it.
std::optional<RayEntry> RayEnter(const ColliderBody& body, const btVector3& from,
                                 const btVector3& to);

// Whether a sphere touches (or is inside) the collider's shape.
bool SphereTouches(const ColliderBody& body, const btVector3& center, float radius);

}  // namespace engine::physics_detail
