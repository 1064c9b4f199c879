/*
 * Binds the nests services into the container it is given. The core and the gameplay part each
 * come through a facade resolved from a sub-container that their own installer fills, while the
 * world-objects save service and the resource handle are bound directly. The enemy tracker has no
 * implementation of its own here: its binding goes through the gameplay services, so it depends on
 * the facade bound just before it.
 */
#include "nests/NestsProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/nests/IZombieNestsEnemyTracker.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/ILoadZombieNestStateEntry.h"
#include "nests/ZombieNestsWorldObjectsSaveService.h"
#include "nests/core/IZombieNestsAnalyticsService.h"
#include "nests/core/IZombieNestsGasMasksService.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "nests/core/ZombieNestsCoreFacade.h"
#include "nests/core/ZombieNestsCoreInstaller.h"
#include "nests/gameplay/ZombieNestsGameplayFacade.h"
#include "nests/gameplay/ZombieNestsGameplayInstaller.h"
#include "nests/run/ZombieNestsResourceHandleService.h"

namespace game {

void NestsProjectInstaller::BindZombieNestsCore(engine::DiContainer& container) {
    container.BindInterfacesTo<ZombieNestsCoreFacade>()
        .FromSubContainerResolve<ZombieNestsCoreInstaller>();
}

void NestsProjectInstaller::BindNestGameplay(engine::DiContainer& container) {
    container.BindInterfacesTo<ZombieNestsGameplayFacade>()
        .FromSubContainerResolve<ZombieNestsGameplayInstaller>();
    // The scene's enemy spawners apply the run's cap.
    container.Bind<IZombieNestsEnemyTracker>().FromMethod(
        [](engine::DiContainer& c) -> IZombieNestsEnemyTracker& {
            // Looks the tracker up in the gameplay services and returns it by reference, so
            // whoever asks shares the run's own tracker and its cap instead of getting a second
            // one.
            return c.Resolve<IZombieNestsGameplayServices>().EnemyTracker();
        });
}

void NestsProjectInstaller::BindNestWorldObjectsSave(engine::DiContainer& container) {
    container.BindInterfacesTo<ZombieNestsWorldObjectsSaveService>();
}

void NestsProjectInstaller::BindNestResourceHandle(engine::DiContainer& container) {
    container.BindInterfacesTo<ZombieNestsResourceHandleService>();
}

}  // namespace game
