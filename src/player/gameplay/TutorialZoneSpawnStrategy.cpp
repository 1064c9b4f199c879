#include "player/gameplay/TutorialZoneSpawnStrategy.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/gameplay/SpawnSpot.h"

namespace game {

engine::Vector3 TutorialZoneSpawnStrategy::GetCurrentSpawnSpot() {
    const auto progress = saveDataService_.LoadData<GameSaveDataV2>();
    return progress != nullptr && progress->TutorialCompleted()
               ? SpawnSpotOf(campSpawnPoint_, "campSpawn")
               : SpawnSpotOf(tutorialSpawnPoint_, "tutorialSpawn");
}

void TutorialZoneSpawnStrategy::StartSpawnSequence() {
    spawner_.SpawnAt(GetCurrentSpawnSpot());
}

}  // namespace game
