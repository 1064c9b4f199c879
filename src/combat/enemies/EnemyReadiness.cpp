/*
 * Switches an enemy's behaviour tree, damageability and combat component together, skipping a tree
 * or combat part the enemy lacks.
 */
#include "combat/enemies/EnemyReadiness.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "engine/behaviour/BehaviourTreeComponent.h"

namespace game {

void SetEnemyReady(ActorEnemy& enemy, bool ready) {
    if (auto* tree = enemy.GetComponent<engine::behaviour::BehaviourTreeComponent>()) {
        if (ready) {
            tree->EnableBehaviour();
        } else {
            tree->DisableBehaviour();
        }
    }
    enemy.SetDamageable(ready);
    // Cross-casts from the combat interface to the component that can be enabled; a null result is
    // skipped.
    if (auto* combat = dynamic_cast<engine::Component*>(enemy.Combat())) {
        combat->SetEnabled(ready);
    }
}

}  // namespace game
