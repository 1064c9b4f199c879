#include "expeditions/ExpeditionsProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "expeditions/PendingExpeditionsServices.h"

namespace game {

void ExpeditionsProjectInstaller::BindZones(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ZonesFacade>();
}

}  // namespace game
