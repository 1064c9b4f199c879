/*
 * Gathers pointers to the three object lists inside the current map's record, which stays their
 * owner and must outlive them.
 */
#include "world/services/WorldObjectsSaveService.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/MapSaveData.h"

namespace game {

WorldObjectLists WorldObjectsSaveService::Lists() {
    MapSaveData& map = saveDataService_.GetCurrentMapData();
    return {&map.destroyedObjects, &map.damagedResources, &map.openedChests};
}

}  // namespace game
