/*
 * Registers the enemies its spawn point produces as unclearable and takes each off again when it
 * dies. The spawner's event leads to OnSpawned, which does the registering and sets a death watch
 * on the enemy.
 */
#include "combat/enemies/UnclearableEnemySpawn.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"

namespace game {

void UnclearableEnemySpawn::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &UnclearableEnemySpawn::Construct);
}

void UnclearableEnemySpawn::Construct(IEnemyFacade& enemyFacade) {
    enemyFacade_ = &enemyFacade;
    // Injection may come after the component was enabled, when OnEnable returned early for want of
    // a facade, so it is run again here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

// Attached once and kept: a disabled protector still protects what it spawned.
void UnclearableEnemySpawn::OnEnable() {
    auto* spawner = GetComponent<EnemySpawner2>();
    if (spawner == nullptr || enemyFacade_ == nullptr || attached_) {
        return;
    }
    attached_ = true;
    spawned_ = engine::ScopedSubscription(spawner->OnSpawn(),
                                          [this](ActorView& actor) { OnSpawned(actor); });
}

void UnclearableEnemySpawn::OnSpawned(ActorView& actor) {
    auto* enemy = actor.GetComponent<ActorEnemy>();
    if (enemy == nullptr) {
        return;
    }
    enemyFacade_->Spawning().RegisterUnclearableEnemy(*enemy);
    // Registering and removing come in pairs: the watch is set right after the enemy is
    // registered, and it is dropped last, once the enemy has been taken off.
    protected_.Watch(actor, [this](ActorView& dead) {
        if (auto* deadEnemy = dead.GetComponent<ActorEnemy>()) {
            enemyFacade_->Spawning().UnregisterUnclearableEnemy(*deadEnemy);
        }
        protected_.Forget(dead);
    });
}

}  // namespace game
