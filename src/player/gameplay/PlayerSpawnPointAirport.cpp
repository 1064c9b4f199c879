/*
 * Registers the airport spawn point's scene fields and hands them to the spawner as an
 * AirportSpawnStrategy. The base class's Awake calls SetStrategy with the injected spawner, so the
 * fields must be filled in by then. Nothing is spawned here; the strategy does its work when the
 * spawner is later asked to start.
 */
#include "player/gameplay/PlayerSpawnPointAirport.h"

#include "engine/core/Log.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IEnemyPauses.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/gameplay/AirportSpawnStrategy.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"
#include "world/map/MapProvider.h"

namespace game {

void PlayerSpawnPointAirport::Describe(engine::Schema<PlayerSpawnPointAirport>& s) {
    s.Base<PlayerSpawnPoint>();
    s.Field("vehicleTransform", &PlayerSpawnPointAirport::vehicleTransform);
    s.Field("vehicleVisualsChanger", &PlayerSpawnPointAirport::vehicleVisualsChanger);
    s.Field("cameraFollowTargetConfig", &PlayerSpawnPointAirport::cameraFollowTargetConfig);
    s.Field("truckSpawnPosition", &PlayerSpawnPointAirport::truckSpawnPosition);
    s.Field("spawnRules", &PlayerSpawnPointAirport::spawnRules);
}

void PlayerSpawnPointAirport::SetStrategy(IPlayerSpawnerService& spawner) {
    // The three references are dereferenced below and the first rule decides the arrival, so one
    // missing piece leaves the spawner's strategy as it was. An unset cameraFollowTargetConfig is
    // not refused: it is passed on as a reference, not dereferenced.
    if (!vehicleTransform || !vehicleVisualsChanger || !truckSpawnPosition || spawnRules.empty()) {
        engine::log::Error(
            "[PlayerSpawnPointAirport] vehicleTransform, vehicleVisualsChanger, "
            "truckSpawnPosition and at least one spawn rule must be set");
        return;
    }
    spawner.SetStrategy<AirportSpawnStrategy>(
        engine::ExtraArgs::Of(*vehicleTransform, *vehicleVisualsChanger, cameraFollowTargetConfig,
                              *truckSpawnPosition, spawnRules));
}

}  // namespace game
