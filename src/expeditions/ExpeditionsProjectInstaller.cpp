#include "expeditions/ExpeditionsProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "expeditions/PendingExpeditionsServices.h"
#include "expeditions/zones/ZonesFacade.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/world/MapTypeProvider.h"

namespace game {

void ExpeditionsProjectInstaller::BindZones(engine::DiContainer& container) {
    // The hub maps stand-in is the one instance the zones facade hands out.
    container.BindInterfacesTo<pending::MapsService>();
    container.BindInterfacesTo<ZonesFacade>();
}

}  // namespace game
