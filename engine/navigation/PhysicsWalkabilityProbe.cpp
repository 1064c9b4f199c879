#include "engine/navigation/PhysicsWalkabilityProbe.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool PhysicsWalkabilityProbe::IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const {
    // No obstacle layers: nothing can block (and physics refuses an empty mask).
    return layerMask != 0 && physics_.CheckBox(volume.center, volume.halfExtents, volume.rotation,
                                               layerMask, QueryTriggers::Ignore);
}

std::optional<std::vector<Bounds>> PhysicsWalkabilityProbe::BoundsWithin(
    const Bounds& box, std::uint32_t layerMask) const {
    // A collider that touches a node's volume has world bounds meeting the volume's box.
    std::vector<Bounds> found;
    if (layerMask != 0) {
        for (const Collider* collider :
             physics_.OverlapBounds(box, layerMask, QueryTriggers::Ignore)) {
            found.push_back(collider->WorldBounds());
        }
    }
    return found;
}

}  // namespace engine
