#pragma once

#include <string>
#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/enemies/IActorSpawner.h"
#include "config/balance/EnemyType.h"
#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/IEnemySpawnPoint.h"

namespace game {

class IConfigsService;
class IEnemyExpeditionTrackerService;
class IEnemyFacade;
class IZombieNestsEnemyTracker;

// The enemy spawn point of scenes and chunks. Asked to spawn, it narrows its allowed kinds by
// the unlocks, the expedition caps and, in a nest, the nest's caps, falls back to a walker when
// nothing is left, picks a kind by the remote weights and has it placed at the point (plus one of
// its offsets) at the global enemy level.
class EnemySpawner2 final : public ActorComponent,
                            public IActorSpawner,
                            public IEnemySpawnPoint,
                            public IGuidIdentifier {
public:
    static constexpr const char* kNoWeightedKind = " has no weighted enemy kind, spawning Walker";

    std::string guid;
    EnemyType allowedEnemies{};
    std::vector<engine::Vector3> spawnOffset{engine::Vector3::zero};

    static void Describe(engine::Schema<EnemySpawner2>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The nest tracker is bound only in nest scenes.
    void Construct(IEnemyFacade& enemyFacade, IEnemyExpeditionTrackerService& tracker,
                   IConfigsService& configsService,
                   std::vector<IZombieNestsEnemyTracker*> nestTrackers);

    const std::string& Guid() const override { return guid; }
    const std::vector<engine::Ref<ActorView>>& SpawnedActors() const override {
        return spawnedActors_;
    }
    engine::Task<ActorView*> Spawn(engine::CancellationToken cancellationToken = {}) override;
    engine::Event<ActorView&>& OnSpawn() override { return onSpawn_; }

    void SetGUID(bool forceRegenerate) override;
    const std::string& GetGuid() const override { return guid; }
    engine::GameObject* GetGuidObject() const override;

    // The allowed kinds after unlocks and caps; Walker when none is left, logged.
    EnemyType AvailableEnemies();

private:
    static engine::Task<ActorView*> SpawnFrom(engine::Ref<EnemySpawner2> self, EnemyType mask,
                                              engine::Vector3 position,
                                              engine::CancellationToken cancellationToken);
    engine::Vector3 SpawnPosition() const;

    IEnemyFacade* enemyFacade_ = nullptr;
    IEnemyExpeditionTrackerService* tracker_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IZombieNestsEnemyTracker* nestTracker_ = nullptr;
    std::vector<engine::Ref<ActorView>> spawnedActors_;
    engine::Event<ActorView&> onSpawn_;
};

}  // namespace game
