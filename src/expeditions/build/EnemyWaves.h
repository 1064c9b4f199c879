#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class IActorSpawner;
class IEnemyFacade;
class IExpeditionProgress;

// The enemy waves of one regular level: each tops the enemies up towards the kill objective,
// at most 20 at a time, from the spawners the camera does not see. Waves never overlap: one
// asked for while another spawns waits for it and then counts anew. Made shared, so a wave
// still waiting when the scene goes finds it stopped instead of gone.
class EnemyWaves : public std::enable_shared_from_this<EnemyWaves> {
public:
    static constexpr int WaveEnemyCountLimit = 20;
    static constexpr int AliveEnemiesToSpawnNextWave = 10;

    EnemyWaves(IExpeditionProgress& progress, IEnemyFacade& enemyFacade)
        : progress_(progress), enemyFacade_(enemyFacade) {}

    // Kept in the given order (the builder sorts them by GUID); each is a scene component.
    void SetSpawners(const std::vector<IActorSpawner*>& spawners);
    // Amount: the kill goal minus kills minus enemies alive, within [0, 20].
    int WaveAmount() const;
    // Completes when this wave has spawned all its enemies (or at once without spawners).
    engine::Task<void> SpawnWave();
    // A death starts a wave (not awaited) while the goal is open and at most 10 are alive.
    void HandleEnemyDeath();
    bool SpawnWaveInProgress() const { return spawnWaveInProgress_; }
    // Waves that wait or spawn go no further; the collaborators are not reached again.
    void Stop() { stopped_ = true; }

private:
    static engine::Task<void> RunWave(std::shared_ptr<EnemyWaves> waves);
    std::vector<IActorSpawner*> OffScreenSpawners() const;

    IExpeditionProgress& progress_;
    IEnemyFacade& enemyFacade_;
    std::vector<engine::Ref<IActorSpawner>> spawners_;
    bool spawnWaveInProgress_ = false;
    bool stopped_ = false;
};

}  // namespace game
