/*
 * Keeps its own list of spawn points, fed by the registry's events, and checks it each tick
 * against the player's position and the camera. A point that passes is marked by GUID and told to
 * spawn; the marks last as long as the service.
 */
#include "nests/gameplay/ZombieNestEnemySpawningService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/utils/TransformExtensions.h"
#include "nests/run/IZombieNestEnemySpawnPoints.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

ZombieNestEnemySpawningService::ZombieNestEnemySpawningService(
    IZombieNestGameplayProgressService& gameplayProgress,
    IZombieNestEnemySpawnPointsRegistry& spawnPointsRegistry, IPlayerGameplayFacade& playerGameplay,
    IConfigsService& configsService)
    : gameplayProgress_(gameplayProgress),
      playerGameplay_(playerGameplay),
      configsService_(configsService) {
    // Only points registered after this constructor are followed; nothing is read from the
    // registry's existing list.
    subscriptions_.Add(
        spawnPointsRegistry.OnSpawnPointRegistered(),
        [this](IZombieNestEnemySpawnPoint& point) { spawnPoints_.push_back(&point); });
    // A point destroyed with its chunk must not be reached again.
    subscriptions_.Add(
        spawnPointsRegistry.OnSpawnPointUnregistered(),
        [this](IZombieNestEnemySpawnPoint& point) { std::erase(spawnPoints_, &point); });
}

bool ZombieNestEnemySpawningService::IsSpawningDistanceReached(
    const IZombieNestEnemySpawnPoint& point, const engine::Vector3& player, float threshold) const {
    // Strict: with a threshold of 20, a point at 20 is not reached and one at 19.9 is.
    return engine::Vector3::Distance(player, point.PointTransform().Position()) < threshold;
}

void ZombieNestEnemySpawningService::Tick() {
    if (!gameplayProgress_.IsLevelBuildingFinished()) {
        return;
    }
    const float threshold =
        configsService_.RemoteGameConfig().zombieNestBalance.enemySpawningDistanceThreshold;
    const engine::Vector3 player = playerGameplay_.GetPlayerPosition();
    const engine::Camera* camera = engine::Camera::Main();
    // Spawning may register more points; only those listed now are looked at.
    const std::vector<IZombieNestEnemySpawnPoint*> points = spawnPoints_;
    for (IZombieNestEnemySpawnPoint* point : points) {
        const std::string& guid = point->Guid();
        // A fired GUID is checked first, which spares used points the distance and screen tests.
        if (triggeredSpawners_.contains(guid) ||
            !IsSpawningDistanceReached(*point, player, threshold) ||
            Extensions::IsOnScreen(camera, point->PointTransform())) {
            continue;
        }
        // The set stores a copy of the GUID, so the mark outlives the point and holds for a later
        // one with the same GUID.
        triggeredSpawners_.insert(guid);
        point->Spawn();
    }
}

}  // namespace game
