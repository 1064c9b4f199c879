/*
 * Sizes and runs the enemy waves: a wave works out how many enemies the kill goal still lacks,
 * puts the spawners in random order and awaits their spawns one after another. SpawnWave hands
 * over to a static coroutine that holds a share of the object, and spawnWaveInProgress_ makes
 * later waves wait their turn. HandleEnemyDeath asks for the next wave, so SetSpawners has to come
 * before the first death or SpawnWave call.
 */
#include "expeditions/build/EnemyWaves.h"

#include <algorithm>
#include <utility>

#include "combat/enemies/IActorSpawner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/utils/TransformExtensions.h"

namespace game {

void EnemyWaves::SetSpawners(const std::vector<IActorSpawner*>& spawners) {
    spawners_.assign(spawners.begin(), spawners.end());
}

int EnemyWaves::WaveAmount() const {
    const ExpeditionLevelConfigEditor* level = progress_.CurrentExpeditionLevelConfig();
    const int goal = level != nullptr ? level->enemyKillsCount : 0;
    // Enemies alive count as kills to come. A goal of 50 with 30 killed and 8 alive gives 12; a
    // goal of 100 with 10 and 5 gives 85, cut to 20; a goal of 10 with 6 and 8 gives -4, raised to
    // 0.
    const long long amount = static_cast<long long>(goal) - progress_.KilledEnemies() -
                             enemyFacade_.GetAliveEnemyCount();
    return static_cast<int>(std::clamp<long long>(amount, 0, WaveEnemyCountLimit));
}

std::vector<IActorSpawner*> EnemyWaves::OffScreenSpawners() const {
    const ICameraBehaviour* camera = ICameraBehaviour::Instance();
    const engine::Camera* view = camera != nullptr ? camera->Camera() : nullptr;
    std::vector<IActorSpawner*> all;
    std::vector<IActorSpawner*> offScreen;
    for (const engine::Ref<IActorSpawner>& entry : spawners_) {
        const engine::Ref<engine::Component> component = entry.As<engine::Component>();
        if (!component) {
            continue;
        }
        all.push_back(entry.Get());
        if (!Extensions::IsOnScreen(view, *component->transform())) {
            offScreen.push_back(entry.Get());
        }
    }
    // Every spawner in sight: a wave from them beats no wave at all.
    std::vector<IActorSpawner*> chosen = offScreen.empty() ? all : offScreen;
    // An in-place shuffle from the back. It relies on Range leaving out its upper bound: with
    // three entries the first pass draws an index from 0 to 2.
    for (int i = static_cast<int>(chosen.size()) - 1; i > 0; --i) {
        std::swap(chosen[static_cast<std::size_t>(i)],
                  chosen[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    }
    return chosen;
}

engine::Task<void> EnemyWaves::SpawnWave() {
    if (spawners_.empty()) {
        engine::log::Error("No spawn points in order to spawn enemies");
        return engine::CompletedTask();
    }
    return RunWave(shared_from_this());
}

engine::Task<void> EnemyWaves::RunWave(std::shared_ptr<EnemyWaves> waves) {
    while (waves->spawnWaveInProgress_ && !waves->stopped_) {
        co_await engine::NextFrame();
    }
    if (waves->stopped_) {
        co_return;
    }
    // Nothing suspends between the end of the wait and this line, so a second waiting wave finds
    // the flag set again.
    waves->spawnWaveInProgress_ = true;
    const int amount = waves->WaveAmount();
    const std::vector<IActorSpawner*> spawners = waves->OffScreenSpawners();
    std::vector<engine::Ref<IActorSpawner>> order(spawners.begin(), spawners.end());
    for (int n = 0; n < amount && !order.empty() && !waves->stopped_; ++n) {
        // Goes round the list when the wave outnumbers it: 5 enemies from 3 spawners use 0, 1, 2,
        // 0, 1.
        IActorSpawner* spawner = order[static_cast<std::size_t>(n) % order.size()].Get();
        if (spawner != nullptr) {
            co_await spawner->Spawn();
        }
    }
    waves->spawnWaveInProgress_ = false;
}

void EnemyWaves::HandleEnemyDeath() {
    if (progress_.IsEnemyKillsObjectiveCompleted() ||
        enemyFacade_.GetAliveEnemyCount() > AliveEnemiesToSpawnNextWave) {
        return;
    }
    SpawnWave().Forget();
    engine::log::Info("Next enemy wave spawned");
}

}  // namespace game
