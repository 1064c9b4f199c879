#pragma once

#include "engine/navigation/WalkabilityProbe.h"

namespace engine {

class PhysicsWorld;

// Walkability from the physics colliders: a node is blocked when a solid collider on the
// grid's obstacle layers touches its volume. Triggers never block.
class PhysicsWalkabilityProbe final : public IWalkabilityProbe {
public:
    explicit PhysicsWalkabilityProbe(const PhysicsWorld& physics) : physics_(physics) {}

    bool IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const override;
    // The solid colliders on the layers that the box's broadphase query finds.
    std::unique_ptr<INearbyObstacles> Near(const Bounds& box, const Vector3& halfExtents,
                                           const Quaternion& rotation,
                                           std::uint32_t layerMask) const override;

private:
    const PhysicsWorld& physics_;
};

}  // namespace engine
