/*
 * Both calls pass straight through to the layer table of the given physics world, so the range
 * check and the symmetry are kept there.
 */
#include "engine/physics/LayerCollisions.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CollisionWorld.h"

namespace engine {

void IgnoreLayerCollision(PhysicsWorld& physics, int first, int second, bool ignore) {
    physics.Internal().Layers().SetIgnored(first, second, ignore);
}

bool LayersCollide(const PhysicsWorld& physics, int first, int second) {
    return physics.Internal().Layers().Collide(first, second);
}

}  // namespace engine
