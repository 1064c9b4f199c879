/*
 * Binds each member of a map's world state, and of a damaged resource within it, to the name it is
 * saved under.
 */
#include "persistence/records/MapSaveData.h"

namespace game {

void DamagedResource::Describe(engine::Schema<DamagedResource>& s) {
    s.Field("guid", &DamagedResource::guid);
    s.Field("health", &DamagedResource::health);
}

void MapSaveData::Describe(engine::Schema<MapSaveData>& s) {
    // The string is the saved name: renaming the member alone leaves the document unchanged, while
    // changing the string moves the value to another name.
    s.Field("completedObjectives", &MapSaveData::completedObjectives);
    s.Field("resourcePileData", &MapSaveData::resourcePileData);
    s.Field("destroyedObjects", &MapSaveData::destroyedObjects);
    s.Field("damagedResources", &MapSaveData::damagedResources);
    s.Field("repairableBuildingsData", &MapSaveData::repairableBuildingsData);
    s.Field("openedChests", &MapSaveData::openedChests);
    s.Field("rateUpPopupShowed", &MapSaveData::rateUpPopupShowed);
    s.Field("isEnteredOnce", &MapSaveData::isEnteredOnce);
    s.Field("mainObjectiveCompleted", &MapSaveData::mainObjectiveCompleted);
}

}  // namespace game
