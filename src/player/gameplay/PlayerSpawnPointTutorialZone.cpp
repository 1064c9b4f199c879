/*
 * Registers the tutorial zone's two spots and, when Awake calls SetStrategy, passes them to the
 * spawner for a TutorialZoneSpawnStrategy.
 */
#include "player/gameplay/PlayerSpawnPointTutorialZone.h"

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/gameplay/TutorialZoneSpawnStrategy.h"

namespace game {

void PlayerSpawnPointTutorialZone::Describe(engine::Schema<PlayerSpawnPointTutorialZone>& s) {
    s.Base<PlayerSpawnPoint>();
    s.Field("tutorialSpawn", &PlayerSpawnPointTutorialZone::tutorialSpawn);
    s.Field("campSpawn", &PlayerSpawnPointTutorialZone::campSpawn);
}

void PlayerSpawnPointTutorialZone::SetStrategy(IPlayerSpawnerService& spawner) {
    if (!tutorialSpawn || !campSpawn) {
        engine::log::Error(
            "[PlayerSpawnPointTutorialZone] tutorialSpawn and campSpawn must be set");
        return;
    }
    // The camp goes first because the strategy's constructor takes it before the tutorial start.
    // Both are transforms, so their types would not reveal a swap.
    spawner.SetStrategy<TutorialZoneSpawnStrategy>(
        engine::ExtraArgs::Of(*campSpawn, *tutorialSpawn));
}

}  // namespace game
