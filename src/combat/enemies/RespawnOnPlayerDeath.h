#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/enemies/ActorDeathWatches.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorSpawner;
class IEnemyFacade;
class IPlayerGameplayFacade;

// When the player respawns, the actors its spawn point spawned that are still in play go back
// to the pool and a new one is spawned. A body that died here and was handed out again by the
// pool belongs to someone else and is left alone.
class RespawnOnPlayerDeath final : public ActorComponent {
public:
    static void Describe(engine::Schema<RespawnOnPlayerDeath>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplay, IEnemyFacade& enemyFacade);

protected:
    void OnEnable() override;
    void OnDisable() override { respawn_.Reset(); }

private:
    void OnPlayerRespawn();
    void OnSpawned(ActorView& actor);

    IActorSpawner* spawner_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    engine::ScopedSubscription respawn_;
    engine::ScopedSubscription spawned_;
    ActorDeathWatches inPlay_;
};

}  // namespace game
