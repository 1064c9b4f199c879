#include "nests/NestsProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "nests/PendingNestsServices.h"

namespace game {

void NestsProjectInstaller::BindZombieNestsCore(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ZombieNestsCoreFacade>()
        .FromSubContainerResolve<pending::ZombieNestsCoreInstaller>();
}

void NestsProjectInstaller::BindZombieNestsCommands(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::OpenGetMoreGasMasksCommand>().AsTransient();
}

}  // namespace game
