/*
 * Reacts to each enemy death by comparing the kills still needed with a threshold and, once at or
 * below it, passing the registered living enemies to Reach. The base class owns the subscription
 * and the walk, while the derived classes supply the threshold and the effect. Later deaths repeat
 * the walk, so enemies registered after the first pass are reached too, and Reach must cope with
 * seeing the same enemy again.
 */
#include "expeditions/scene/LastEnemiesWatchers.h"

#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Combat.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void LastEnemiesWatcher::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LastEnemiesWatcher::Construct);
}

void LastEnemiesWatcher::Construct(IExpeditionProgress& progress, IEnemyFacade& enemyFacade,
                                   IPlayerGameplayFacade& playerGameplay) {
    progress_ = &progress;
    enemyFacade_ = &enemyFacade;
    playerGameplay_ = &playerGameplay;
}

void LastEnemiesWatcher::Start() {
    if (enemyFacade_ == nullptr) {
        return;
    }
    enemyDeath_ = engine::ScopedSubscription(enemyFacade_->Combat().OnEnemyDeath(),
                                             [this](IEnemy&) { HandleEnemyDeath(); });
}

void LastEnemiesWatcher::HandleEnemyDeath() {
    // The threshold itself counts: with 4, a death leaving 5 kills does nothing and one leaving 4
    // starts the reactions.
    if (progress_->KillsLeft() > Threshold()) {
        return;
    }
    // A reaction may change the registry: walk a copy.
    const std::vector<engine::Ref<ActorEnemy>> enemies = enemyFacade_->Registry().Enemies();
    for (const engine::Ref<ActorEnemy>& entry : enemies) {
        ActorEnemy* enemy = entry.Get();
        if (enemy != nullptr && enemy->Alive()) {
            Reach(*enemy);
        }
    }
}

void LastEnemiesAggro::Reach(ActorEnemy& enemy) {
    IDamageable* player = PlayerGameplay()->GetPlayer();
    Combat* combat = enemy.GetComponent<Combat>();
    if (player != nullptr && combat != nullptr) {
        combat->Notify(*player);
    }
}

void LastEnemiesWaypoints::Reach(ActorEnemy& enemy) {
    WaypointOwner* waypoint = enemy.GetComponent<WaypointOwner>();
    // The same enemy comes by again on later deaths, so a waypoint already activated is left as it
    // is.
    if (waypoint != nullptr && !waypoint->IsActivated()) {
        waypoint->Activate();
    }
}

}  // namespace game
