/*
 * Walks the base trigger's list of objects afresh on each query and stops at the first living
 * enemy, so no answer is kept here that could go stale.
 */
#include "world/triggers/EnemyTrigger.h"

#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/Constants.h"

namespace game {

void EnemyTrigger::Describe(engine::Schema<EnemyTrigger>& s) {
    s.Base<CollisionTrigger>();
    s.Implements<IEnemyTrigger>();
}

engine::LayerMask EnemyTrigger::CollisionLayers() const {
    return engine::LayerBit(Constants::ENEMY_LAYER);
}

bool EnemyTrigger::IsAnyAliveEnemyInTrigger() const {
    for (const engine::Ref<engine::GameObject>& inside : ObjectsInTrigger()) {
        const engine::GameObject* object = inside.Get();
        // The damageable may sit on a parent of the listed object, so a hit on a child collider
        // still finds its actor.
        const IDamageable* actor =
            object != nullptr ? object->GetComponentInParent<IDamageable>(true) : nullptr;
        if (actor != nullptr && actor->Team() == Team::Enemy && actor->Alive()) {
            return true;
        }
    }
    return false;
}

}  // namespace game
