/*
 * Reads the capacity of a world's two pools from its dispatcher.
 */
#include "engine/physics/internal/PoolAudit.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {

PoolCapacity PooledCapacity(const PhysicsWorld& world) {
    // The cast is unchecked: the world's dispatcher must be a GrowingPoolDispatcher.
    const auto& dispatcher =
        static_cast<const GrowingPoolDispatcher&>(*world.Internal().Dynamics().getDispatcher());
    return {dispatcher.Manifolds().Capacity(), dispatcher.Algorithms().Capacity()};
}

}  // namespace engine::physics_detail
