/*
 * Declares the service between those who want an enemy and the pool that supplies it. The
 * collaborators are held by reference and must outlive the service. Its own state is two lists of
 * refs, cached spawners and protected enemies, which don't keep their objects alive, plus the
 * event raised for each enemy placed.
 */
#pragma once

#include <vector>

#include "combat/enemies/IEnemyServices.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class IEnemyRegistryService;
class MapTypeProvider;

// Places enemies through the pool and announces them; keeps the cached spawn points and the
// enemies a hub clear-out must leave alone.
class EnemySpawningService final : public IEnemySpawningService {
public:
    // Added to the height of every position passed to SpawnEnemy, so callers give the unlifted
    // spot.
    static constexpr float kSpawnLift = 0.15F;
    // Inclusive: a spawner exactly this far from the player still counts as near.
    static constexpr float kTrackedSpawnerDistance = 10.0F;

    using Deps = engine::Deps<IEnemyPool, MapTypeProvider, IEnemyExpeditionTrackerService,
                              IEnemyRegistryService, engine::World>;
    using Contracts = engine::Contracts<IEnemySpawningService>;

    EnemySpawningService(IEnemyPool& enemyPool, MapTypeProvider& mapTypeProvider,
                         IEnemyExpeditionTrackerService& tracker,
                         IEnemyRegistryService& enemyRegistry, engine::World& world);

    // False when no spawners are cached or fewer than howMany qualify; nothing has been started
    // then.
    bool TrySpawnEnemiesAround(int howMany) override;

    void CacheEnemySpawners() override;
    engine::Task<ActorEnemy*> SpawnEnemy(EnemyType enemyType, engine::Vector3 position, int level,
                                         engine::CancellationToken cancellationToken) override;
    void DisableAvailableEnemies() override;
    void RegisterUnclearableEnemy(ActorEnemy& enemy) override;
    void UnregisterUnclearableEnemy(ActorEnemy& enemy) override;
    std::vector<EnemySpawner2*> GetExistingSpawners() override;
    engine::Event<ActorEnemy&>& OnEnemySpawned() override { return onEnemySpawned_; }

private:
    IEnemyPool& enemyPool_;
    MapTypeProvider& mapTypeProvider_;
    IEnemyExpeditionTrackerService& tracker_;
    IEnemyRegistryService& enemyRegistry_;
    engine::World& world_;
    // Filled only by CacheEnemySpawners; GetExistingSpawners leaves out refs that have gone empty.
    std::vector<engine::Ref<EnemySpawner2>> enemySpawners_;
    // Consulted only by DisableAvailableEnemies.
    std::vector<engine::Ref<ActorEnemy>> unclearableEnemies_;
    engine::Event<ActorEnemy&> onEnemySpawned_;
};

}  // namespace game
