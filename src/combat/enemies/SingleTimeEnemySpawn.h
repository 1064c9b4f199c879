#pragma once

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorSpawner;
class IEnemy;
class IEnemyFacade;
class ISaveDataService;

// A spawn point that is cleared for good: once every enemy it spawned is dead its GUID joins
// the main record's eliminated spawn points (written by the next save), and on every later
// load the point removes itself and switches its trigger off.
class SingleTimeEnemySpawn final : public ActorComponent {
public:
    static void Describe(engine::Schema<SingleTimeEnemySpawn>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IEnemyFacade& enemyFacade);

    bool IsEliminated() const;

protected:
    void Unsubscribe() override { enemyDeath_.Reset(); }

private:
    void OnEnemyDeath(IEnemy& enemy);
    void AddEliminatedSpawner();

    IActorSpawner* spawner_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    engine::ScopedSubscription enemyDeath_;
};

}  // namespace game
