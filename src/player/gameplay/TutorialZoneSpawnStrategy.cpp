/*
 * Picks the camp when the save record says the tutorial is completed; a missing record counts as
 * not completed.
 */
#include "player/gameplay/TutorialZoneSpawnStrategy.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

bool TutorialZoneSpawnStrategy::PicksFirst() {
    const auto progress = saveDataService_.LoadData<GameSaveDataV2>();
    return progress != nullptr && progress->TutorialCompleted();
}

}  // namespace game
