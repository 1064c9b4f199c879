/*
 * Places enemies through the pool and, after a successful take, counts the kind with the
 * expedition tracker and raises the spawn event. It can also set off cached spawners near the
 * player, which is why CacheEnemySpawners has to run first: an empty cache makes
 * TrySpawnEnemiesAround return false. DisableAvailableEnemies goes the other way and puts
 * registered enemies back into the pool, except those marked unclearable.
 */
#include "combat/enemies/EnemySpawningService.h"

#include <algorithm>

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "engine/camera/Camera.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/TransformExtensions.h"

namespace game {

EnemySpawningService::EnemySpawningService(IEnemyPool& enemyPool, MapTypeProvider& mapTypeProvider,
                                           IEnemyExpeditionTrackerService& tracker,
                                           IEnemyRegistryService& enemyRegistry,
                                           engine::World& world)
    : enemyPool_(enemyPool),
      mapTypeProvider_(mapTypeProvider),
      tracker_(tracker),
      enemyRegistry_(enemyRegistry),
      world_(world) {}

bool EnemySpawningService::TrySpawnEnemiesAround(int howMany) {
    const std::vector<EnemySpawner2*> cached = GetExistingSpawners();
    if (cached.empty()) {
        return false;
    }
    const engine::Vector3 player = CurrentPlayerPosition();
    const engine::Camera* camera = engine::Camera::Main();
    std::vector<EnemySpawner2*> near;
    for (EnemySpawner2* spawner : cached) {
        const engine::Transform& at = *spawner->transform();
        // Only spawners within the distance and off the main camera's screen qualify, so enemies
        // don't appear in plain view.
        if (engine::Vector3::Distance(at.Position(), player) <= kTrackedSpawnerDistance &&
            !Extensions::IsOnScreen(camera, at)) {
            near.push_back(spawner);
        }
    }
    // All or nothing: when 3 are asked for and 2 spawners qualify, nothing spawns and the caller
    // gets false.
    if (static_cast<int>(near.size()) < howMany) {
        return false;
    }
    for (std::size_t i = 0; i < near.size(); ++i) {
        EnemySpawner2* drawn =
            near[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(near.size())))];
        // Not awaited, so a true result means that spawns were started, not that enemies are
        // already placed.
        drawn->Spawn().Forget();
    }
    return true;
}

// Replaces the whole cache, so spawners created later are not considered until this runs again.
void EnemySpawningService::CacheEnemySpawners() {
    enemySpawners_.clear();
    for (EnemySpawner2* spawner : world_.FindObjectsOfType<EnemySpawner2>(false)) {
        enemySpawners_.emplace_back(spawner);
    }
}

std::vector<EnemySpawner2*> EnemySpawningService::GetExistingSpawners() {
    std::vector<EnemySpawner2*> spawners;
    for (const auto& spawner : enemySpawners_) {
        if (EnemySpawner2* alive = spawner.Get()) {
            spawners.push_back(alive);
        }
    }
    return spawners;
}

engine::Task<ActorEnemy*> EnemySpawningService::SpawnEnemy(
    EnemyType enemyType, engine::Vector3 position, int level,
    engine::CancellationToken cancellationToken) {
    // Lifts the spot a little before the pool sees it: a y of 2.0 becomes 2.15.
    position.y += kSpawnLift;
    ActorEnemy* enemy =
        co_await enemyPool_.TakeEnemy(enemyType, level, position, cancellationToken);
    if (enemy == nullptr) {
        co_return nullptr;
    }
    // Counted only once the pool has delivered, so a failed take uses up none of the kind's cap.
    // Listeners run after the count and before the caller gets the enemy.
    tracker_.RegisterEnemyType(enemyType);
    onEnemySpawned_.Raise(*enemy);
    co_return enemy;
}

void EnemySpawningService::DisableAvailableEnemies() {
    if (mapTypeProvider_.MapType() == MapType::Expedition) {
        return;
    }
    // Targets are collected before any is put back, so the registry's list is not being walked
    // while Put runs.
    std::vector<ActorEnemy*> enemies;
    for (const auto& entry : enemyRegistry_.Enemies()) {
        ActorEnemy* enemy = entry.Get();
        if (enemy != nullptr && std::find(unclearableEnemies_.begin(), unclearableEnemies_.end(),
                                          entry) == unclearableEnemies_.end()) {
            enemies.push_back(enemy);
        }
    }
    // Goes from the newest registration to the oldest.
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        enemyPool_.Put(*it);
    }
}

void EnemySpawningService::RegisterUnclearableEnemy(ActorEnemy& enemy) {
    unclearableEnemies_.emplace_back(&enemy);
}

// Removes one matching entry. Registering doesn't check for duplicates, so an enemy registered
// twice stays protected until it is unregistered twice.
void EnemySpawningService::UnregisterUnclearableEnemy(ActorEnemy& enemy) {
    const auto found = std::find(unclearableEnemies_.begin(), unclearableEnemies_.end(),
                                 engine::Ref<ActorEnemy>(&enemy));
    if (found != unclearableEnemies_.end()) {
        unclearableEnemies_.erase(found);
    }
}

}  // namespace game
