/*
 * Tracks the actors put out by the spawner on the same object and, on the player's respawn, swaps
 * the survivors for a fresh spawn. Actors enter `inPlay_` through OnSpawned and leave it at death,
 * so OnPlayerRespawn handles only those still in play. Neither subscription can exist before
 * Construct has supplied its source.
 */
#include "combat/enemies/RespawnOnPlayerDeath.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/IActorSpawner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void RespawnOnPlayerDeath::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RespawnOnPlayerDeath::Construct);
}

void RespawnOnPlayerDeath::Construct(IPlayerGameplayFacade& playerGameplay,
                                     IEnemyFacade& enemyFacade) {
    spawner_ = GetComponent<IActorSpawner>();
    playerGameplay_ = &playerGameplay;
    enemyFacade_ = &enemyFacade;
    if (spawner_ != nullptr) {
        spawned_ = engine::ScopedSubscription(spawner_->OnSpawn(),
                                              [this](ActorView& actor) { OnSpawned(actor); });
    }
    // An OnEnable that ran before injection found no `playerGameplay_` and subscribed to nothing,
    // so it is repeated here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void RespawnOnPlayerDeath::OnSpawned(ActorView& actor) {
    inPlay_.Watch(actor, [this](ActorView& dead) { inPlay_.Forget(dead); });
}

void RespawnOnPlayerDeath::OnEnable() {
    if (playerGameplay_ != nullptr) {
        respawn_ = engine::ScopedSubscription(playerGameplay_->Combat().OnPlayerRespawn(),
                                              [this] { OnPlayerRespawn(); });
    }
}

void RespawnOnPlayerDeath::OnPlayerRespawn() {
    if (spawner_ == nullptr) {
        return;
    }
    // Copied before the clear, so the old watches are gone before the bodies go back and the new
    // spawn starts from an empty set.
    const std::vector<ActorView*> actors = inPlay_.Actors();
    inPlay_.Clear();
    for (ActorView* actor : actors) {
        enemyFacade_->Pool().Put(actor->GetComponent<ActorEnemy>());
    }
    spawner_->Spawn().Forget();
}

}  // namespace game
