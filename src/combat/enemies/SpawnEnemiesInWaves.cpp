/*
 * Runs a frame-by-frame loop that tops up a group of enemies from a shuffled list of spawn points.
 * Activate prepares the list and counters and starts WaveLoop; the loop asks RefillDue each frame
 * and calls SpawnOne until the wave is full. Deaths only shrink `currentWaveEnemies_`, and the
 * loop notices that on a later frame. Deactivate stops the loop through both the flag and the
 * cancellation token. Construct must have run before waves with `forceAggroPlayer` spawn, since
 * SpawnOne then uses both injected services.
 */
#include "combat/enemies/SpawnEnemiesInWaves.h"

#include <limits>

#include <utility>

#include "combat/actors/ActorView.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/damage/TargetScanner.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void SpawnEnemiesInWaves::Describe(engine::Schema<SpawnEnemiesInWaves>& s) {
    s.Field("isInfiniteWaves", &SpawnEnemiesInWaves::isInfiniteWaves);
    s.Field("maxEnemiesAmount", &SpawnEnemiesInWaves::maxEnemiesAmount);
    s.Field("forceAggroPlayer", &SpawnEnemiesInWaves::forceAggroPlayer);
    s.Field("enemiesPerWave", &SpawnEnemiesInWaves::enemiesPerWave);
    s.Field("spawnThreshold", &SpawnEnemiesInWaves::spawnThreshold);
    s.Field("enemySpawners", &SpawnEnemiesInWaves::enemySpawners);
}

void SpawnEnemiesInWaves::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SpawnEnemiesInWaves::Construct);
}

void SpawnEnemiesInWaves::Construct(IPlayerGameplayFacade& playerGameplayFacade,
                                    IAlertService& alertService) {
    playerGameplayFacade_ = &playerGameplayFacade;
    alertService_ = &alertService;
    currentSpawnerIndex_ = 0;
}

void SpawnEnemiesInWaves::Activate() {
    if (isActivated_) {
        engine::log::Error(std::string(kAlreadyActivated) + " (" + gameObject()->Name() + ")");
        return;
    }
    // Dead references are dropped for good before the emptiness check, which also guards the
    // modulo below against a zero size. A failed start leaves `isActivated_` false, so Activate
    // can be called again.
    std::erase_if(enemySpawners, [](const auto& spawner) { return !spawner; });
    if (enemySpawners.empty()) {
        engine::log::Error(std::string(kNoSpawnPoints) + " (" + gameObject()->Name() +
                           "); no wave starts");
        return;
    }
    isActivated_ = true;
    if (spawnEnemiesCts_) {
        spawnEnemiesCts_->Cancel();
        spawnEnemiesCts_->Dispose();
    }
    spawnEnemiesCts_.emplace();
    currentWaveEnemies_.Clear();
    allSpawnedEnemies_ = 0;
    // Shuffles in place: each slot swaps with itself or a later one, which needs Range to exclude
    // its upper bound. With three points, slot 0 draws from 0 to 2, slot 1 from 1 to 2, and slot 2
    // keeps what it has.
    for (std::size_t i = 0; i < enemySpawners.size(); ++i) {
        const int pick =
            engine::Random::Range(static_cast<int>(i), static_cast<int>(enemySpawners.size()));
        std::swap(enemySpawners[i], enemySpawners[static_cast<std::size_t>(pick)]);
    }
    // The index survives from an earlier run while the list may have shrunk: index 4 over three
    // remaining points becomes 1.
    currentSpawnerIndex_ %= enemySpawners.size();
    WaveLoop(engine::Ref<SpawnEnemiesInWaves>(this), spawnEnemiesCts_->Token()).Forget();
}

// Enemies already in the world stay there; they are merely no longer counted. Calling this while
// inactive does no harm, and OnDestroy relies on that.
void SpawnEnemiesInWaves::Deactivate() {
    isActivated_ = false;
    currentWaveEnemies_.Clear();
    allSpawnedEnemies_ = 0;
    if (spawnEnemiesCts_) {
        spawnEnemiesCts_->Cancel();
        spawnEnemiesCts_->Dispose();
        spawnEnemiesCts_.reset();
    }
}

void SpawnEnemiesInWaves::OnDestroy() {
    Deactivate();
}

// `allSpawnedEnemies_` includes the dead, so the maximum limits the total of a run, not the number
// alive. With a threshold of 1, two living enemies hold the refill back and one allows it,
// provided the total is still below the maximum.
bool SpawnEnemiesInWaves::RefillDue() const {
    const bool thinned = static_cast<int>(currentWaveEnemies_.Count()) <= spawnThreshold;
    return thinned && (isInfiniteWaves || static_cast<int>(allSpawnedEnemies_) < maxEnemiesAmount);
}

engine::Task<void> SpawnEnemiesInWaves::WaveLoop(engine::Ref<SpawnEnemiesInWaves> self,
                                                 engine::CancellationToken token) {
    while (true) {
        // Waiting at the top means nothing spawns inside Activate itself, and a paused or full
        // wave still yields every frame instead of spinning.
        co_await engine::NextFrame();
        SpawnEnemiesInWaves* waves = self.Get();
        // The flag alone is not enough: after a quick Deactivate and Activate it is true again,
        // and only the cancelled token ends the old loop.
        if (waves == nullptr || !waves->isActivated_ || token.IsCancellationRequested()) {
            co_return;
        }
        if (waves->isPaused_ || !waves->RefillDue()) {
            continue;
        }
        // A spawn that places nothing ends this refill; the next frame tries again.
        while (self && static_cast<int>(self->currentWaveEnemies_.Count()) < self->enemiesPerWave) {
            // Spawns are awaited one at a time so the count is current before the next is started:
            // a wave size of 4 with one survivor asks for three. `self` is tested again each round
            // because the component may vanish during the wait.
            if (!co_await SpawnOne(self, token)) {
                break;
            }
        }
    }
}

engine::Task<bool> SpawnEnemiesInWaves::SpawnOne(engine::Ref<SpawnEnemiesInWaves> self,
                                                 engine::CancellationToken token) {
    EnemySpawner2* spawner = self->enemySpawners[self->currentSpawnerIndex_].Get();
    if (spawner == nullptr) {
        co_return false;
    }
    ActorView* enemy = co_await spawner->Spawn(token);
    // Resolved again after the wait, since the component may have been destroyed while the enemy
    // was being placed.
    SpawnEnemiesInWaves* waves = self.Get();
    if (enemy == nullptr || waves == nullptr) {
        co_return false;
    }
    if (auto* loot = enemy->GetComponent<DropLootOnDeath>()) {
        loot->SetEnabled(false);  // for this life only: the pool turns it on again
    }
    waves->currentWaveEnemies_.Watch(*enemy,
                                     [waves](ActorView& dead) { waves->OnEnemyDied(dead); });
    ++waves->allSpawnedEnemies_;
    if (waves->forceAggroPlayer) {
        if (auto* scanner = enemy->GetComponent<TargetScanner>()) {
            scanner->SetAggroDuration(std::numeric_limits<float>::infinity());  // hunts for good
        }
        // There may be no player at this moment; the enemy then keeps its endless aggro duration
        // but no alert is raised.
        IDamageable* player = waves->playerGameplayFacade_->GetPlayer();
        if (player != nullptr) {
            waves->alertService_->Alert(*player, waves->playerGameplayFacade_->GetPlayerPosition(),
                                        kAggroAlertRange);
        }
        waves->currentSpawnerIndex_ =
            (waves->currentSpawnerIndex_ + 1) % waves->enemySpawners.size();
    }
    co_return true;
}

void SpawnEnemiesInWaves::OnEnemyDied(ActorView& enemy) {
    currentWaveEnemies_.Forget(enemy);
}

}  // namespace game
