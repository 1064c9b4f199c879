#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine::physics_detail {

// The Bullet shape of a collider at a world scale, centred on its own origin; nullptr (with
// the reason in problem) for a shape that would be empty or not finite.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, const Vector3& scale,
                                         std::string& problem);

// A box query shape, made the way box colliders are.
std::unique_ptr<btConvexShape> MakeQueryBox(const Vector3& halfExtents);

// The collider's centre in the object's frame with the scale applied.
Vector3 ScaledCenter(const ColliderShape& shape, const Vector3& scale);

// A capsule between two sphere centres: the shape (along y) and the rotation that lays y
// along the segment. nullptr for a degenerate radius.
std::unique_ptr<btConvexShape> MakeSegmentCapsule(const Vector3& point1, const Vector3& point2,
                                                  float radius, btTransform& placement);

}  // namespace engine::physics_detail
