#include "combat/enemies/EnemyInstaller.h"

#include "combat/PendingCombatServices.h"
#include "combat/enemies/EnemyCombatService.h"
#include "combat/enemies/EnemyFacade.h"
#include "combat/enemies/EnemyGuidanceService.h"
#include "combat/enemies/EnemyPool.h"
#include "combat/enemies/EnemyRegistryService.h"
#include "config/IConfigsService.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void EnemyInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<EnemyFacade>();
    c.BindInterfacesTo<EnemyCombatService>();
    c.BindInterfacesTo<pending::EnemySpawningService>();
    c.BindInterfacesTo<EnemyGuidanceService>();
    c.BindInterfacesTo<pending::EnemyUnlockService>();
    c.BindInterfacesTo<EnemyRegistryService>();
    c.BindInterfacesTo<EnemyPool>();
}

}  // namespace game
