#include "engine/navigation/PhysicsWalkabilityProbe.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool PhysicsWalkabilityProbe::IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const {
    // No obstacle layers: nothing can block (and physics refuses an empty mask).
    return layerMask != 0 && physics_.CheckBox(volume.center, volume.halfExtents, volume.rotation,
                                               layerMask, QueryTriggers::Ignore);
}

}  // namespace engine
