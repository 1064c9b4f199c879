/*
 * Answers overlap questions by forwarding to the physics world's capsule and box checks.
 */
#include "foundation/utils/HelperOverlaps.h"

#include "engine/physics/PhysicsWorld.h"

namespace game::Helper {

bool IsOverlappingOtherColliders(const engine::PhysicsWorld& physics, float capsuleRadius,
                                 const engine::Vector3& capsuleStart,
                                 const engine::Vector3& capsuleEnd,
                                 engine::LayerMask knockbackCollisionLayers) {
    // The radius comes first in this function but third in CheckCapsule, after both end points.
    return physics.CheckCapsule(capsuleStart, capsuleEnd, capsuleRadius, knockbackCollisionLayers);
}

bool IsOverlappingOtherCollidersByBounds(const engine::PhysicsWorld& physics,
                                         const engine::Bounds& bounds,
                                         engine::LayerMask knockbackCollisionLayers) {
    // Extents are half sizes, as the box check expects, and the identity rotation keeps the box
    // aligned with the world axes.
    return physics.CheckBox(bounds.Center(), bounds.Extents(), engine::Quaternion::identity,
                            knockbackCollisionLayers);
}

}  // namespace game::Helper
