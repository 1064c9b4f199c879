/*
 * Spawns the player with no arrival sequence, at the car while the first objective is pending and
 * at the centre afterwards.
 */
#include "player/gameplay/CampHubSpawnStrategy.h"

#include "foundation/contracts/objectives/IObjectiveOrder.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/gameplay/SpawnSpot.h"

namespace game {

engine::Vector3 CampHubSpawnStrategy::GetCurrentSpawnSpot() {
    // Evaluated at each call, so the spot moves once that objective is done.
    return objectives_.IsFirstObjectivePending() ? SpawnSpotOf(carSpawnPoint_, "carSpawn")
                                                 : SpawnSpotOf(centerSpawnPoint_, "centerSpawn");
}

void CampHubSpawnStrategy::StartSpawnSequence() {
    spawner_.SpawnAt(GetCurrentSpawnSpot());
}

}  // namespace game
