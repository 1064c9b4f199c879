#include "nests/NestsProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "nests/PendingNestsServices.h"
#include "nests/ZombieNestsWorldObjectsSaveService.h"
#include "nests/run/ZombieNestsResourceHandleService.h"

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

void NestsProjectInstaller::BindNestResourceHandle(engine::DiContainer& container) {
    container.BindInterfacesTo<ZombieNestsResourceHandleService>();
}

}  // namespace game
