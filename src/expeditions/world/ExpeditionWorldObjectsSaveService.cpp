/*
 * Points the shared world-object saving at three lists inside the current level's record, looked
 * up afresh on each call.
 */
#include "expeditions/world/ExpeditionWorldObjectsSaveService.h"

#include "expeditions/IZonesFacade.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

WorldObjectLists ExpeditionWorldObjectsSaveService::Lists() {
    ExpeditionLevelSaveData& record = zonesFacade_.GetCurrentLevelSaveData();
    return {&record.destroyedObjects, &record.damagedResources, &record.openedChests};
}

}  // namespace game
