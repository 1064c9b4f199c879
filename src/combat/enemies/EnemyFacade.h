/*
 * Joins the enemy services for two kinds of callers: combat code reaches the single services
 * through the accessors, while others see only narrow interfaces for the registry, deaths and
 * pauses. Most calls are passed straight on; the facade itself holds just the global level, an
 * argument-free death event and two subscriptions. Construction subscribes to scene changes and
 * deaths, and InitializeAsync later starts the unlock service and sets the first level.
 */
#pragma once

#include <vector>

#include "combat/enemies/IEnemyFacade.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/combat/IEnemyDeaths.h"
#include "foundation/contracts/combat/IEnemyPauses.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/expeditions/SpecificExpedition.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class ISceneService;
class IZonesQueries;

// The enemy services behind one facade and the global enemy level. At start-up the level comes
// from the last completed expedition; the first scene change after start empties the registry
// once (later scenes' enemies unregister themselves).
class EnemyFacade final : public IEnemyFacade,
                          public IEnemyRegistry,
                          public IEnemyDeaths,
                          public IEnemyPauses,
                          public IAsyncInitializable,
                          public engine::IDisposable {
public:
    using Deps =
        engine::Deps<ISceneService, IZonesQueries, IEnemyRegistryService, IEnemyCombatService,
                     IEnemySpawningService, IEnemyGuidanceService, IEnemyUnlockService, IEnemyPool>;
    using Contracts = engine::Contracts<IEnemyFacade, IEnemyRegistry, IEnemyDeaths, IEnemyPauses,
                                        IAsyncInitializable, engine::IDisposable>;

    // The services are kept by reference and not owned, so they must outlive the facade. Both
    // subscriptions are made here, which means a death is passed on even before InitializeAsync
    // has run.
    EnemyFacade(ISceneService& sceneService, IZonesQueries& zones, IEnemyRegistryService& registry,
                IEnemyCombatService& combat, IEnemySpawningService& spawning,
                IEnemyGuidanceService& guidance, IEnemyUnlockService& unlock, IEnemyPool& pool);

    // Enemies enter and leave the registry through this pair; the facade keeps no list of its own.
    void Register(ActorEnemy& enemy) override { registry_.Register(enemy); }
    void Unregister(ActorEnemy& enemy) override { registry_.Unregister(enemy); }
    int GlobalLevel() const override { return globalLevel_; }
    IEnemySpawningService& Spawning() override { return spawning_; }
    IEnemyCombatService& Combat() override { return combat_; }
    IEnemyUnlockService& Unlock() override { return unlock_; }
    IEnemyRegistryService& Registry() override { return registry_; }
    IEnemyPool& Pool() override { return pool_; }
    IEnemyGuidanceService& Guidance() override { return guidance_; }
    int GetAliveEnemyCount() override { return registry_.GetAliveEnemyCount(); }
    void SetEnemyLevel(int level) override;
    std::vector<const IEnemy*> GetBossEnemies() override;
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName zone) override;
    // The start-up form: the last completed expedition of all zones.
    void SetLastExpeditionEnemyLevel();
    bool IsAnyBossAlive() override { return registry_.IsAnyBossAlive(); }
    bool HasAnyEnemy() override { return registry_.HasAnyEnemy(); }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3& position,
                                  std::span<ActorEnemy* const> except) override {
        return registry_.GetClosestEnemyTo(position, except);
    }

    // The player's side counts and picks the registered enemies by their health.
    std::vector<IDamageable*> Enemies() const override;
    bool AnyEnemyTargets(const IDamageable& target) const override;
    // The same registry query as IsAnyBossAlive, offered through the other interface, so the two
    // answers cannot drift apart.
    bool AnyBossAlive() const override { return registry_.IsAnyBossAlive(); }
    // Listeners learn that some enemy died but not which one; the combat service's own event
    // carries the enemy.
    engine::Event<>& OnAnyEnemyDeath() override { return anyEnemyDeath_; }
    void PauseAllCombat(bool value) override { combat_.PauseAllCombat(value); }
    void PauseAllNavigation(bool value) override { combat_.PauseAllNavigation(value); }

    engine::Task<void> InitializeAsync() override;
    // Counterpart of the unlock service's start in InitializeAsync. The subscriptions are not
    // dropped here; they last as long as the facade or until they are reset.
    void Dispose() override { unlock_.Dispose(); }

private:
    // Shared end of both SetLastExpeditionEnemyLevel forms, which differ only in the expedition
    // they look up.
    void SetLevelOf(const SpecificExpedition& expedition);

    IZonesQueries& zones_;
    IEnemyRegistryService& registry_;
    IEnemyCombatService& combat_;
    IEnemySpawningService& spawning_;
    IEnemyGuidanceService& guidance_;
    IEnemyUnlockService& unlock_;
    IEnemyPool& pool_;
    // 0 means that no level has been set yet, since SetEnemyLevel stores nothing below 1.
    int globalLevel_ = 0;
    engine::ScopedSubscription sceneChangeStarted_;
    // Must stay declared before enemyDeath_, whose handler raises it: members are destroyed in
    // reverse order, so the subscription goes first and cannot reach a destroyed event.
    engine::Event<> anyEnemyDeath_;
    engine::ScopedSubscription enemyDeath_;
};

}  // namespace game
