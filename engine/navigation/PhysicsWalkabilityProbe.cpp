/*
 * Answers the grid's walkability questions from physics, one volume at a time or for a whole
 * block. For a block, Near() collects the colliders once through BoxChecks, and the object it
 * returns then tests each volume against them. Triggers are ignored on both routes.
 */
#include "engine/navigation/PhysicsWalkabilityProbe.h"

#include "engine/physics/BoxChecks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The colliders near a block, with the block's volumes asked of them alone.
class NearbyColliders final : public INearbyObstacles {
public:
    NearbyColliders(const PhysicsWorld& physics, const Bounds& box, const Vector3& halfExtents,
                    const Quaternion& rotation, std::uint32_t layerMask)
        : checks_(physics, box, halfExtents, rotation, layerMask, QueryTriggers::Ignore) {
        // The bounds are copied once here, so Found() keeps giving those of the moment the block
        // was prepared.
        for (const Collider* collider : checks_.Found()) {
            found_.push_back(collider->WorldBounds());
        }
    }

    const std::vector<Bounds>& Found() const override { return found_; }
    // Only the centre is passed on: half extents and rotation were fixed at construction, so each
    // volume asked about must share them.
    bool IsBlocked(const CellVolume& volume) const override { return checks_.Check(volume.center); }

private:
    BoxChecks checks_;
    std::vector<Bounds> found_;
};

// No obstacle layers: nothing blocks.
class NothingNear final : public INearbyObstacles {
public:
    const std::vector<Bounds>& Found() const override { return none_; }
    bool IsBlocked(const CellVolume& /*volume*/) const override { return false; }

private:
    std::vector<Bounds> none_;
};

}  // namespace

bool PhysicsWalkabilityProbe::IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const {
    // No obstacle layers: nothing can block (and physics refuses an empty mask).
    return layerMask != 0 && physics_.CheckBox(volume.center, volume.halfExtents, volume.rotation,
                                               layerMask, QueryTriggers::Ignore);
}

std::unique_ptr<INearbyObstacles> PhysicsWalkabilityProbe::Near(const Bounds& box,
                                                                const Vector3& halfExtents,
                                                                const Quaternion& rotation,
                                                                std::uint32_t layerMask) const {
    // An object that finds nothing, and not null: null means the probe cannot tell, and the grid
    // would then ask about every node.
    if (layerMask == 0) {
        return std::make_unique<NothingNear>();
    }
    return std::make_unique<NearbyColliders>(physics_, box, halfExtents, rotation, layerMask);
}

}  // namespace engine
