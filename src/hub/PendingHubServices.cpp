/*
 * Reads the current hub from the save data on each call and maps it to a scene name, or to an
 * empty string without a table entry.
 */
#include "hub/PendingHubServices.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game::pending {

std::string MapsService::GetCurrentHubSceneName() {
    const std::string_view* scene = Constants::MapTypeSceneName().Find(GetCurrentMap());
    return scene != nullptr ? std::string(*scene) : std::string();
}

MapType MapsService::GetCurrentMap() {
    return saveDataService_.LoadData<GameSaveDataV2>()->currentHub;
}

}  // namespace game::pending
