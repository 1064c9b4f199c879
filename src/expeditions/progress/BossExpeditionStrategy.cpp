/*
 * Decides when a boss fight is won and reports boss kills to the boss facade. The kill
 * subscription lives as long as the strategy or until Dispose, while completion is worked out
 * afresh from the enemy facade's boss list.
 */
#include "expeditions/progress/BossExpeditionStrategy.h"

#include <algorithm>

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyFacade.h"

namespace game {

BossExpeditionStrategy::BossExpeditionStrategy(IExpeditionProgress&, IEnemyFacade& enemyFacade,
                                               IBossFacade& bossFacade)
    : enemyFacade_(enemyFacade),
      enemyDeath_(enemyFacade.Combat().OnEnemyDeath(), [&bossFacade](IEnemy& enemy) {
          if (enemy.IsBoss()) {
              bossFacade.IncreaseKillsCount(enemy.Type());
          }
      }) {}

bool BossExpeditionStrategy::IsCompleted() {
    if (!activated_) {
        return false;
    }
    // An empty list also passes, so the activation check above keeps a fight from being won before
    // its boss has appeared.
    return std::ranges::none_of(enemyFacade_.GetBossEnemies(), [](const IEnemy* boss) {
        return boss != nullptr && boss->Alive();
    });
}

}  // namespace game
