/*
 * Registers the camp hub's two spots and, when Awake calls SetStrategy, passes them to the spawner
 * for a CampHubSpawnStrategy.
 */
#include "player/gameplay/PlayerSpawnPointHub.h"

#include "engine/core/Log.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/gameplay/CampHubSpawnStrategy.h"

namespace game {

void PlayerSpawnPointHub::Describe(engine::Schema<PlayerSpawnPointHub>& s) {
    s.Base<PlayerSpawnPoint>();
    s.Field("carSpawn", &PlayerSpawnPointHub::carSpawn);
    s.Field("centerSpawn", &PlayerSpawnPointHub::centerSpawn);
}

void PlayerSpawnPointHub::SetStrategy(IPlayerSpawnerService& spawner) {
    // Both references are dereferenced below; with either unset, the spawner's strategy stays as
    // it was.
    if (!carSpawn || !centerSpawn) {
        engine::log::Error("[PlayerSpawnPointHub] carSpawn and centerSpawn must be set");
        return;
    }
    spawner.SetStrategy<CampHubSpawnStrategy>(engine::ExtraArgs::Of(*carSpawn, *centerSpawn));
}

}  // namespace game
