/*
 * Filters the enemy registry down to living opponents of the owner near the pivot and notifies
 * each in turn. Positions and health are read during the walk, so an earlier notification can
 * affect a later enemy.
 */
#include "combat/damage/AlertService.h"

#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/damage/IAlertable.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void AlertService::Alert(IDamageable& owner, const engine::Vector3& pivot, float range) {
    // A copy: a notified enemy may change the registry while it turns.
    const std::vector<engine::Ref<ActorEnemy>> enemies = enemyFacade_.Registry().Enemies();
    for (const engine::Ref<ActorEnemy>& listed : enemies) {
        ActorEnemy* enemy = listed.Get();
        // The copied list holds references, so an enemy destroyed since then comes back null here.
        if (enemy == nullptr) {
            continue;
        }
        IActorHealth* health = enemy->Health();
        if (health == nullptr || health->Team() == owner.Team() || !health->Alive()) {
            continue;
        }
        auto* combat = dynamic_cast<IAlertable*>(enemy->Combat());
        // The distance is inclusive: at a range of 5, an enemy exactly 5 away is told.
        if (combat != nullptr &&
            engine::Vector3::Distance(enemy->transform()->Position(), pivot) <= range) {
            combat->Notify(owner);
        }
    }
}

}  // namespace game
