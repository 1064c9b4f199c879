/*
 * Makes a new tracker on each call from the two stored services and the caller's zones, and gives
 * the caller ownership.
 */
#include "combat/enemies/EnemyExpeditionTrackerFactory.h"

#include "combat/enemies/EnemyExpeditionTrackerService.h"

namespace game {

std::unique_ptr<IEnemyExpeditionTrackerService> EnemyExpeditionTrackerFactory::Create(
    IZonesQueries& zones) {
    return std::make_unique<EnemyExpeditionTrackerService>(configsService_, zones, sceneService_);
}

}  // namespace game
