/*
 * Gives wave tests hand-set doubles for the expedition's progress, the enemy facade and a spawn
 * point. A test steers the kill goal through WaveProgress::killed and its level's enemyKillsCount,
 * and points a CountingSpawner at a WaveEnemies so that spawns raise alive. Kills are up to the
 * test: nothing here raises killed, lowers alive or raises the death event. Services without a
 * double throw std::logic_error, so a wave that starts to use one fails with a clear error.
 */
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/enemies/IActorSpawner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/scene/Component.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "expeditions/progress/IExpeditionProgress.h"

namespace build_test {

using namespace game;

// The counters a wave reads: the level's kill goal, kills so far and the objective's state.
class WaveProgress final : public IExpeditionProgress {
public:
    ~WaveProgress() override;
    // Stays false even when the kill goal is met; the objective has its own query below.
    bool IsExpeditionCompleted() const override { return false; }
    int KilledEnemies() const override { return killed; }
    int OpenedEquipmentChests() const override { return 0; }
    const ExpeditionLevelConfigEditor* CurrentExpeditionLevelConfig() const override {
        // Points at the member itself, so a change the test makes to level is seen by code that
        // already holds the pointer.
        return &level;
    }
    const std::vector<std::string>& CollectedUniqueItemsIds() const override { return ids; }
    IExpeditionProgressStrategy& Strategy() override { throw std::logic_error("unused"); }
    engine::Event<>& OnProgressUpdated() override { return updated; }
    engine::Event<>& OnExpeditionCompleted() override { return completed; }
    void Setup(const ExpeditionLevelConfigEditor*) override {}
    void Refresh() override {}
    // Worked out afresh on each call: with a goal of 3 and 3 kills this is true and KillsLeft is
    // 0. KillsLeft is not clamped, so 5 kills give -2.
    bool IsEnemyKillsObjectiveCompleted() const override { return killed >= level.enemyKillsCount; }
    int KillsLeft() const override { return level.enemyKillsCount - killed; }
    bool IsBossFight() const override { return false; }
#if ASHCAMP_DEBUG_TOOLS
    // An override needs a matching declaration in the interface, so this guard has to agree with
    // the one there.
    void ForceCompleteExpedition() override {}
#endif

    ExpeditionLevelConfigEditor level;
    int killed = 0;

protected:
    engine::IInstantiator& StrategyInstantiator() override {
        throw std::logic_error("unused");
    }
    // The strategy passed in is destroyed when the call ends, which is why Strategy has nothing to
    // return and throws.
    void UseStrategy(std::unique_ptr<IExpeditionProgressStrategy>) override {}

private:
    std::vector<std::string> ids;
    engine::Event<> updated;
    engine::Event<> completed;
};

// The alive count and the death event; everything else is unused.
class WaveEnemies final : public IEnemyFacade, public IEnemyCombatService {
public:
    ~WaveEnemies() override;
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    IEnemySpawningService& Spawning() override { throw std::logic_error("unused"); }
    // One object plays both roles, so alive and death are the same whether reached through the
    // facade or the combat service.
    IEnemyCombatService& Combat() override { return *this; }
    IEnemyUnlockService& Unlock() override { throw std::logic_error("unused"); }
    IEnemyRegistryService& Registry() override { throw std::logic_error("unused"); }
    IEnemyPool& Pool() override { throw std::logic_error("unused"); }
    IEnemyGuidanceService& Guidance() override { throw std::logic_error("unused"); }
    int GetAliveEnemyCount() override { return alive; }
    void SetEnemyLevel(int) override {}
    std::vector<const IEnemy*> GetBossEnemies() override { return {}; }
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName) override {}
    bool IsAnyBossAlive() override { return false; }
    bool HasAnyEnemy() override { return alive > 0; }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) override {
        return nullptr;
    }
    void PauseAllCombat(bool) override {}
    void PauseAllNavigation(bool) override {}
    // Neither lowers alive nor raises death; a test that wants a death does both by hand.
    void HandleEnemyDeath(ActorEnemy&) override {}
    engine::Event<IEnemy&>& OnEnemyDeath() override { return death; }

    int alive = 0;
    engine::Event<IEnemy&> death;
};

// A spawn point that counts its spawns as living enemies; while `hold` is set each spawn
// waits until the test releases it.
class CountingSpawner final : public engine::Component, public IActorSpawner {
public:
    ~CountingSpawner() override;
    const std::string& Guid() const override { return guid; }
    const std::vector<engine::Ref<ActorView>>& SpawnedActors() const override { return none; }
    // Raises both counters before it looks at hold, so a held spawn already counts as alive.
    engine::Task<ActorView*> Spawn(engine::CancellationToken = {}) override;
    engine::Event<ActorView&>& OnSpawn() override { return onSpawn; }
    // Completes each held spawn with a null actor and forgets it; the counters stay as they are.
    void ReleaseAll();

    std::string guid;
    // Must be set before the first Spawn, which uses it without a check.
    WaveEnemies* enemies = nullptr;
    // Read at the moment of each spawn: clearing it lets later spawns complete at once but leaves
    // those in held waiting for ReleaseAll.
    bool hold = false;
    int spawned = 0;
    std::vector<engine::TaskCompletionSource<ActorView*>> held;

private:
    std::vector<engine::Ref<ActorView>> none;
    engine::Event<ActorView&> onSpawn;
};

}  // namespace build_test
