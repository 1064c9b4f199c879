/*
 * Declares a wave spawner driven from outside through Activate, Deactivate and SetPause, with its
 * settings filled in by the schema. The two coroutines are static and take a Ref, because they can
 * outlast the component and must find out when it is gone. Counters and tracked enemies belong to
 * one activation and are reset by the next.
 */
#pragma once

#include <optional>
#include <vector>

#include "combat/enemies/ActorDeathWatches.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class EnemySpawner2;
class IAlertService;
class IPlayerGameplayFacade;

// Keeps a group of spawn points producing enemies while active: a wave is filled up to its
// size, thinned down to the threshold by kills, then refilled, until deactivated or, unless
// waves are infinite, until the maximum was reached. Wave enemies drop no loot.
class SpawnEnemiesInWaves final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kAlreadyActivated = "SpawnEnemiesInWaves already activated";
    static constexpr const char* kNoSpawnPoints = "SpawnEnemiesInWaves has no spawn points";
    // Handed to the alert service with the player's position when `forceAggroPlayer` is set.
    static constexpr float kAggroAlertRange = 300.0F;

    bool isInfiniteWaves = false;
    // Total spawned per activation, dead included; ignored when waves are infinite. At 0 with
    // finite waves nothing spawns.
    int maxEnemiesAmount = 0;
    bool forceAggroPlayer = false;
    // Living enemies a refill aims for, not the number it adds.
    int enemiesPerWave = 0;
    // A refill may start once this many or fewer are alive.
    int spawnThreshold = 0;
    // Activate removes dead references and shuffles the rest, so the authored order is lost.
    std::vector<engine::Ref<EnemySpawner2>> enemySpawners;

    static void Describe(engine::Schema<SpawnEnemiesInWaves>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade, IAlertService& alertService);

    void Activate();
    void Deactivate();
    // Holds back new refills only; enemies already out carry on and their deaths still count.
    void SetPause(bool value) { isPaused_ = value; }
    bool IsPaused() const { return isPaused_; }
    bool IsActivated() const { return isActivated_; }
    bool IsNotInfiniteWaves() const { return !isInfiniteWaves; }
    std::size_t CurrentWaveCount() const { return currentWaveEnemies_.Count(); }
    std::size_t SpawnedCount() const { return allSpawnedEnemies_; }

protected:
    void OnDestroy() override;

private:
    static engine::Task<void> WaveLoop(engine::Ref<SpawnEnemiesInWaves> self,
                                       engine::CancellationToken token);
    static engine::Task<bool> SpawnOne(engine::Ref<SpawnEnemiesInWaves> self,
                                       engine::CancellationToken token);
    bool RefillDue() const;
    void OnEnemyDied(ActorView& enemy);

    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IAlertService* alertService_ = nullptr;
    bool isActivated_ = false;
    bool isPaused_ = false;
    std::size_t currentSpawnerIndex_ = 0;
    // Engaged only between Activate and Deactivate.
    std::optional<engine::CancellationTokenSource> spawnEnemiesCts_;
    ActorDeathWatches currentWaveEnemies_;
    std::size_t allSpawnedEnemies_ = 0;
};

}  // namespace game
