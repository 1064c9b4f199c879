#include "expeditions/ExpeditionsProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "expeditions/zones/ZonesFacade.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeProvider.h"

namespace game {

void ExpeditionsProjectInstaller::BindZones(engine::DiContainer& container) {
    container.BindInterfacesTo<ZonesFacade>();
}

}  // namespace game
