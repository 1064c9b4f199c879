/*
 * Counts spawns per enemy kind during expeditions and strikes capped kinds from a requested mask.
 * Registering raises a count, filtering compares it with the remote caps, and the start of a scene
 * change drops the counts. Outside an expedition both calls do nothing.
 */
#include "combat/enemies/EnemyExpeditionTrackerService.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

EnemyExpeditionTrackerService::EnemyExpeditionTrackerService(IConfigsService& configsService,
                                                             IZonesQueries& zones,
                                                             ISceneService& sceneService)
    : configsService_(configsService),
      zones_(zones),
      sceneChanged_(sceneService.OnSceneChangeStarted(), [this] { spawnedEnemies_.clear(); }) {}

void EnemyExpeditionTrackerService::RegisterEnemyType(EnemyType enemyType) {
    if (zones_.IsInExpedition()) {
        ++spawnedEnemies_[enemyType];
    }
}

void EnemyExpeditionTrackerService::FilterAvailableEnemies(EnemyType& mask) {
    if (!zones_.IsInExpedition()) {
        return;
    }
    for (const MaxAvailableEnemyAmount& cap :
         configsService_.RemoteGameConfig().combatBalance.maxAvailableEnemyAmounts) {
        const auto spawned = spawnedEnemies_.find(cap.enemyType);
        if (spawned != spawnedEnemies_.end() && spawned->second >= cap.maxAmount) {
            // Kinds are bit flags: a mask of 6 with kind 2 at its cap becomes 4. With a cap of 3,
            // the third registered spawn is the one that takes the kind out.
            mask =
                static_cast<EnemyType>(static_cast<int>(mask) & ~static_cast<int>(cap.enemyType));
        }
    }
}

}  // namespace game
