#include "nests/NestsProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "nests/PendingNestsServices.h"
#include "nests/ZombieNestsWorldObjectsSaveService.h"

namespace game {

void NestsProjectInstaller::BindZombieNestsCore(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ZombieNestsCoreFacade>()
        .FromSubContainerResolve<pending::ZombieNestsCoreInstaller>();
}

void NestsProjectInstaller::BindZombieNestsCommands(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::OpenGetMoreGasMasksCommand>().AsTransient();
}

void NestsProjectInstaller::BindNestWorldObjectsSave(engine::DiContainer& container) {
    container.BindInterfacesTo<ZombieNestsWorldObjectsSaveService>();
}

}  // namespace game
