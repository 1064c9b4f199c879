/*
 * Adds and removes spawn points by address, raising the matching event only when the list really
 * changed, after the change. Repeated registrations and removals of unlisted points do nothing.
 */
#include "nests/gameplay/ZombieNestEnemySpawnPointsRegistry.h"

#include <algorithm>

namespace game {

void ZombieNestEnemySpawnPointsRegistry::RegisterSpawnPoint(IZombieNestEnemySpawnPoint& point) {
    if (std::find(spawnPoints_.begin(), spawnPoints_.end(), &point) != spawnPoints_.end()) {
        return;
    }
    spawnPoints_.push_back(&point);
    registered_.Raise(point);
}

void ZombieNestEnemySpawnPointsRegistry::UnregisterSpawnPoint(IZombieNestEnemySpawnPoint& point) {
    const auto listed = std::find(spawnPoints_.begin(), spawnPoints_.end(), &point);
    if (listed == spawnPoints_.end()) {
        return;
    }
    spawnPoints_.erase(listed);
    unregistered_.Raise(point);
}

}  // namespace game
