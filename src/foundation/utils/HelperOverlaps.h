#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"

namespace engine {
class PhysicsWorld;
}

// Overlap tests against the colliders of a scene's physics.
namespace game::Helper {

// Whether any collider on the layers touches the capsule between the two sphere centres.
bool IsOverlappingOtherColliders(const engine::PhysicsWorld& physics, float capsuleRadius,
                                 const engine::Vector3& capsuleStart,
                                 const engine::Vector3& capsuleEnd,
                                 engine::LayerMask knockbackCollisionLayers);
// The same for an unrotated box of the bounds' centre and half extents.
bool IsOverlappingOtherCollidersByBounds(const engine::PhysicsWorld& physics,
                                         const engine::Bounds& bounds,
                                         engine::LayerMask knockbackCollisionLayers);

}  // namespace game::Helper
