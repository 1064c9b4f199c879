/*
 * Registers the island spawn point's scene fields and turns them into an IslandHubSpawnStrategy on
 * the spawner. SetStrategy runs from the base class's Awake, after injection has supplied the
 * spawner. If a required reference is unset, it logs and leaves the spawner's strategy as it was.
 */
#include "player/gameplay/PlayerSpawnPointWendrikIsland.h"

#include "engine/core/Log.h"
#include "foundation/contracts/combat/IEnemyPauses.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICinematicPlayer.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/gameplay/IslandHubSpawnStrategy.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"
#include "world/map/MapProvider.h"

namespace game {

void PlayerSpawnPointWendrikIsland::Describe(engine::Schema<PlayerSpawnPointWendrikIsland>& s) {
    s.Base<PlayerSpawnPoint>();
    s.Field("cameraFollowPlayer", &PlayerSpawnPointWendrikIsland::cameraFollowPlayer);
    s.Field("originalSpawnPosition", &PlayerSpawnPointWendrikIsland::originalSpawnPosition);
    s.Field("landingCinematic", &PlayerSpawnPointWendrikIsland::landingCinematic);
    s.Field("spawnRules", &PlayerSpawnPointWendrikIsland::spawnRules);
}

void PlayerSpawnPointWendrikIsland::SetStrategy(IPlayerSpawnerService& spawner) {
    // These two are dereferenced below, so they must be set. An empty spawnRules list or an unset
    // cameraFollowPlayer does not stop the strategy from being set; both are handed over as they
    // are.
    if (!originalSpawnPosition || !landingCinematic) {
        engine::log::Error(
            "[PlayerSpawnPointWendrikIsland] originalSpawnPosition and landingCinematic must be "
            "set");
        return;
    }
    spawner.SetStrategy<IslandHubSpawnStrategy>(engine::ExtraArgs::Of(
        cameraFollowPlayer, *originalSpawnPosition, *landingCinematic, spawnRules));
}

}  // namespace game
