/*
 * Turns a health object into a bar fraction and picks a boss's parts out of an enemy, so callers
 * need to test only the returned health pointer.
 */
#include "expeditions/ui/BossHealth.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Boss.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

float BossHealthRatio(const IActorHealth* health) {
    if (health == nullptr || health->MaxHealth() <= 0) {
        return 0.0F;
    }
    // Converting before dividing keeps the fraction: 30 of 120 gives 0.25.
    return static_cast<float>(health->CurrentHealth()) / static_cast<float>(health->MaxHealth());
}

BossParts BossPartsOf(ActorEnemy& enemy) {
    if (enemy.GetComponent<Boss>() == nullptr || enemy.Health() == nullptr) {
        return {};
    }
    return {&enemy, enemy.Health(), enemy.Combat(), enemy.Config()};
}

}  // namespace game
