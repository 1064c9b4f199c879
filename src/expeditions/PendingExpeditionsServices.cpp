/*
 * Turns the hub stored in the save record into its scene name; a hub without an entry in the scene
 * table gives an empty string.
 */
#include "expeditions/PendingExpeditionsServices.h"

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game::pending {

std::string ZonesFacade::GetCurrentHubSceneName() {
    const MapType hub = saveDataService_.LoadData<GameSaveDataV2>()->currentHub;
    const std::string_view* scene = Constants::MapTypeSceneName().Find(hub);
    return scene != nullptr ? std::string(*scene) : std::string();
}

}  // namespace game::pending
