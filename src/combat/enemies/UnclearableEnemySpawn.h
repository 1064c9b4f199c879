#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/enemies/ActorDeathWatches.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace game {

class IEnemyFacade;

// What its spawn point spawns survives the hub clear-outs until it dies.
class UnclearableEnemySpawn final : public ActorComponent {
public:
    static void Describe(engine::Schema<UnclearableEnemySpawn>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade);

protected:
    void OnEnable() override;

private:
    void OnSpawned(ActorView& actor);

    IEnemyFacade* enemyFacade_ = nullptr;
    bool attached_ = false;
    engine::ScopedSubscription spawned_;
    ActorDeathWatches protected_;
};

}  // namespace game
