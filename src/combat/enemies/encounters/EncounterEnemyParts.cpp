#include "combat/enemies/encounters/EncounterEnemyParts.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/ICombat.h"

namespace game {

void SetEnemyFighting(ActorEnemy& enemy, bool fighting) {
    if (enemy.Combat() != nullptr) {
        enemy.Combat()->SetActorEnabled(fighting);
    }
    if (enemy.Navigation() != nullptr) {
        enemy.Navigation()->SetActorEnabled(fighting);
    }
}

}  // namespace game
