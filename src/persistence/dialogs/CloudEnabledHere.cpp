/*
 * Tests the map first and the remote switch second, so on other maps the remote configuration is
 * not read; the sign-in invitation and the cloud-save panel share this answer.
 */
#include "persistence/dialogs/CloudEnabledHere.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"

namespace game {

bool CloudEnabledHere(const MapTypeProvider& mapTypeProvider, IConfigsService& configsService) {
    const MapType mapType = mapTypeProvider.MapType();
    const bool offeredHere = MapTypeExtensions::IsHub(mapType) || mapType == MapType::TutorialZone;
    return offeredHere && !configsService.RemoteGameConfig().disableCloudSaves;
}

}  // namespace game
