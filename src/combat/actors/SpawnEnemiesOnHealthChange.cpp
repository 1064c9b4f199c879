/*
 * Watches the owner's health and answers its fall with waves of enemies. OnHealthChanged compares
 * the health fraction with a threshold derived from healthDropCounter_, the number of waves left,
 * and starts SpawnWave as a detached task. The task asks DrawSpawner for a spawn point before each
 * enemy, waits for the spawn, then sets the enemy's level and points it at the player.
 */
#include "combat/actors/SpawnEnemiesOnHealthChange.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/utils/TransformExtensions.h"

namespace game {

void SpawnEnemiesOnHealthChange::Describe(engine::Schema<SpawnEnemiesOnHealthChange>& s) {
    s.Field("enemySpawners", &SpawnEnemiesOnHealthChange::enemySpawners);
    s.Field("spawnCount", &SpawnEnemiesOnHealthChange::spawnCount);
    s.Field("waveCountPerHealth", &SpawnEnemiesOnHealthChange::waveCountPerHealth);
}

void SpawnEnemiesOnHealthChange::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpawnEnemiesOnHealthChange::Construct);
}

void SpawnEnemiesOnHealthChange::Construct(IEnemyFacade& enemyFacade,
                                           IPlayerGameplayFacade& playerGameplayFacade) {
    enemyFacade_ = &enemyFacade;
    playerGameplayFacade_ = &playerGameplayFacade;
}

void SpawnEnemiesOnHealthChange::Awake() {
    health_ = GetComponent<IActorHealth>();
    healthDropCounter_ = waveCountPerHealth;
}

void SpawnEnemiesOnHealthChange::OnEnable() {
    if (health_ != nullptr) {
        // Subscribing only with a health component present is what lets OnHealthChanged use
        // health_ unchecked.
        healthChanged_ =
            engine::ScopedSubscription(health_->OnHealthChanged(), [this] { OnHealthChanged(); });
    }
}

void SpawnEnemiesOnHealthChange::OnHealthChanged() {
    const int current = health_->CurrentHealth();
    const int max = health_->MaxHealth();
    // A dead owner, a maximum not yet set or a used-up counter starts no wave.
    if (current < 1 || max <= 0 || healthDropCounter_ <= 0) {
        return;
    }
    // With 4 waves the thresholds are 0.8, 0.6, 0.4 and 0.2 as the counter falls from 4 to 1. One
    // event starts at most one wave: a hit from full health to 0.5 spends the 0.8 step, and the
    // 0.6 step waits for the next change.
    const double threshold = 100.0 / (waveCountPerHealth + 1) * healthDropCounter_ / 100.0;
    if (static_cast<double>(current) / max <= threshold) {
        // Counted down before the task starts, so health changes while it is spawning are tested
        // against the next threshold.
        --healthDropCounter_;
        SpawnWave(engine::Ref<SpawnEnemiesOnHealthChange>(this)).Forget();
    }
}

EnemySpawner2* SpawnEnemiesOnHealthChange::DrawSpawner() const {
    std::vector<EnemySpawner2*> candidates;
    for (const auto& spawner : enemySpawners) {
        if (EnemySpawner2* alive = spawner.Get()) {
            candidates.push_back(alive);
        }
    }
    // The configured spawners come first; the scene's existing ones stand in when none of those is
    // alive.
    if (candidates.empty()) {
        candidates = enemyFacade_->Spawning().GetExistingSpawners();
    }
    if (candidates.empty()) {
        return nullptr;
    }
    const engine::Camera* camera = engine::Camera::Main();
    EnemySpawner2* drawn = nullptr;
    // Draws are independent and may repeat: 3 candidates allow up to 3 draws, and if each lands on
    // screen the last one is used anyway.
    for (std::size_t draw = 0; draw < candidates.size(); ++draw) {
        drawn = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        if (!Extensions::IsOnScreen(camera, *drawn->transform())) {
            break;
        }
    }
    return drawn;
}

// Static with a Ref, since the owner may be destroyed while a spawn is awaited; the loop ends once
// the Ref is empty.
engine::Task<void> SpawnEnemiesOnHealthChange::SpawnWave(
    engine::Ref<SpawnEnemiesOnHealthChange> self) {
    for (int i = 0; self && i < self->spawnCount; ++i) {
        EnemySpawner2* spawner = self->DrawSpawner();
        if (spawner == nullptr) {
            engine::log::Error(kNoSpawners);
            co_return;
        }
        ActorView* view = co_await spawner->Spawn();
        SpawnEnemiesOnHealthChange* boss = self.Get();
        auto* enemy = view != nullptr ? view->GetComponent<ActorEnemy>() : nullptr;
        if (boss == nullptr || enemy == nullptr) {
            // A failed spawn still uses up its turn: with a spawnCount of 3 and one failure, 2
            // enemies come.
            continue;
        }
        if (IActorStats* stats = enemy->Stats()) {
            stats->SetLevel(boss->enemyFacade_->GlobalLevel());
        }
        if (ICombat* combat = enemy->Combat()) {
            combat->SetActorEnabled(true);
            combat->Notify(boss->playerGameplayFacade_->GetPlayer());
        }
    }
}

}  // namespace game
