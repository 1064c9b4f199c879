/*
 * Switches the combat or navigation part of the registered enemies on and off, and passes a
 * reported death on to the subscribers of its event. Both pauses share one helper, which is told
 * by a member pointer which part to fetch.
 */
#include "combat/enemies/EnemyCombatService.h"

#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyRegistryService.h"

namespace game {

namespace {

// Over a copy: a switched part may make its enemy leave the registry.
template <typename Part>
void SwitchAll(const IEnemyRegistryService& registry, Part* (ActorEnemy::*part)() const,
               bool enabled) {
    const std::vector<engine::Ref<ActorEnemy>> enemies = registry.Enemies();
    for (const auto& entry : enemies) {
        // A reference that has gone empty and an enemy without the part are both skipped.
        if (ActorEnemy* enemy = entry.Get()) {
            if (Part* found = (enemy->*part)()) {
                found->SetActorEnabled(enabled);
            }
        }
    }
}

}  // namespace

void EnemyCombatService::PauseAllCombat(bool value) {
    // The helper takes "enabled", so pausing (true) arrives there as false.
    SwitchAll(enemyRegistry_, &ActorEnemy::Combat, !value);
}

void EnemyCombatService::PauseAllNavigation(bool value) {
    SwitchAll(enemyRegistry_, &ActorEnemy::Navigation, !value);
}

void EnemyCombatService::HandleEnemyDeath(ActorEnemy& enemy) {
    enemyDeath_.Raise(enemy);
}

}  // namespace game
