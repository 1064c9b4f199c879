/*
 * Answers a death by spawning from each listed point in order and, if asked, pointing each new
 * enemy at the player. Awake finds the damageable, OnEnable subscribes to its death, and SpawnAll
 * does the work as a coroutine that can outlast this component.
 */
#include "combat/enemies/SpawnEnemyOnDeath.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/Combat.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void SpawnEnemyOnDeath::Describe(engine::Schema<SpawnEnemyOnDeath>& s) {
    s.Field("notifyOnSpawn", &SpawnEnemyOnDeath::notifyOnSpawn);
    s.Field("enemySpawners", &SpawnEnemyOnDeath::enemySpawners);
}

void SpawnEnemyOnDeath::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SpawnEnemyOnDeath::Construct);
}

void SpawnEnemyOnDeath::Construct(IPlayerGameplayFacade& playerGameplayFacade) {
    playerGameplayFacade_ = &playerGameplayFacade;
}

void SpawnEnemyOnDeath::Awake() {
    damageable_ = GetComponentInChildren<IDamageable>(true);
}

void SpawnEnemyOnDeath::OnEnable() {
    // Relies on Awake having run first; with no damageable found, the component simply does
    // nothing.
    if (damageable_ != nullptr) {
        death_ = engine::ScopedSubscription(
            damageable_->OnDeath(), [this](ActorView*, const DamageArgs&) {
                SpawnAll(engine::Ref<SpawnEnemyOnDeath>(this)).Forget();
            });
    }
}

engine::Task<void> SpawnEnemyOnDeath::SpawnAll(engine::Ref<SpawnEnemyOnDeath> self) {
    // Iterates over a copy, since the component's own list may go away during a wait.
    const std::vector<engine::Ref<EnemySpawner2>> spawners = self->enemySpawners;
    for (const engine::Ref<EnemySpawner2>& point : spawners) {
        EnemySpawner2* spawner = point.Get();
        // Once the owner is gone the remaining points are passed over.
        if (spawner == nullptr || !self) {
            continue;
        }
        ActorView* enemy = co_await spawner->Spawn();
        SpawnEnemyOnDeath* owner = self.Get();
        // An enemy placed while the owner was disappearing stays in the world but is not notified.
        if (enemy == nullptr || owner == nullptr || !owner->notifyOnSpawn) {
            continue;
        }
        if (auto* combat = enemy->GetComponent<Combat>()) {
            combat->Notify(owner->playerGameplayFacade_->GetPlayer());
        }
    }
}

}  // namespace game
