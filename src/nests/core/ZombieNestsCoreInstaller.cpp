/*
 * Registers the facade and the services of the zombie-nests core in the container this installer
 * works on. They find each other through their Deps and Contracts lists: the levels service needs
 * the global progress, which in turn needs the piggy bank, and the facade takes all seven
 * services.
 */
#include "nests/core/ZombieNestsCoreInstaller.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/ILoadZombieNestStateEntry.h"
#include "nests/core/ZombieNestCalculatorService.h"
#include "nests/core/ZombieNestsAnalyticsService.h"
#include "nests/core/ZombieNestsCoreFacade.h"
#include "nests/core/ZombieNestsGasMasksService.h"
#include "nests/core/ZombieNestsGlobalProgressService.h"
#include "nests/core/ZombieNestsLevelsService.h"
#include "nests/core/ZombieNestsPiggyBankService.h"
#include "nests/core/ZombieNestsSaveService.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

void ZombieNestsCoreInstaller::InstallBindings() {
    auto& c = Container();
    // Bound as the class itself, while the services below are bound through their interfaces, so
    // what depends on a service names a contract and not the class chosen here.
    c.Bind<ZombieNestsCoreFacade>();
    c.BindInterfacesTo<ZombieNestsGlobalProgressService>();
    c.BindInterfacesTo<ZombieNestsSaveService>();
    c.BindInterfacesTo<ZombieNestCalculatorService>();
    c.BindInterfacesTo<ZombieNestsLevelsService>();
    c.BindInterfacesTo<ZombieNestsPiggyBankService>();
    c.BindInterfacesTo<ZombieNestsGasMasksService>();
    c.BindInterfacesTo<ZombieNestsAnalyticsService>();
}

}  // namespace game
