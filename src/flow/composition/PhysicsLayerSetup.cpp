/*
 * Turns off collisions between the layers of the loot drops and the ragdoll limbs' layer, so that
 * loot and limbs pass through each other.
 */
#include "flow/composition/PhysicsLayerSetup.h"

#include "economy/loot/HealthLootDrop.h"
#include "economy/loot/PlayerPickableLootDrop.h"
#include "economy/loot/PowerupLootDrop.h"
#include "economy/loot/ResourceLootDrop.h"
#include "engine/physics/LayerCollisions.h"

namespace game {

void ApplyPhysicsLayerSetup(engine::PhysicsWorld& physics) {
    for (const int lootLayer :
         {PlayerPickableLootDrop::kCollisionLayer, ResourceLootDrop::kCollisionLayer,
          HealthLootDrop::kCollisionLayer, PowerupLootDrop::kCollisionLayer}) {
        // Drops that share a layer merely set the same pair again.
        engine::IgnoreLayerCollision(physics, lootLayer, kRagdollLimbLayer);
    }
}

}  // namespace game
