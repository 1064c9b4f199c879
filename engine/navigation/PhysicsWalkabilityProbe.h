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
    // The world bounds of the solid colliders on the layers whose bounds meet the box.
    std::optional<std::vector<Bounds>> BoundsWithin(const Bounds& box,
                                                    std::uint32_t layerMask) const override;

private:
    const PhysicsWorld& physics_;
};

}  // namespace engine
