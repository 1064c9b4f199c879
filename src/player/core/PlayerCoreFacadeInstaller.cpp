/*
 * Registers the player core's classes in the installer's container. The facade is bound by its
 * concrete type and the others by the interfaces they implement. Together they cover the
 * interfaces in the facade's Deps list, so adding a dependency there needs a matching binding here
 * or from elsewhere. Services the bound classes take in turn, such as save data, assets and
 * analytics, are not bound here and must already be resolvable.
 */
#include "player/core/PlayerCoreFacadeInstaller.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "player/core/PlayerCoreCombatService.h"
#include "player/core/PlayerCoreFacade.h"
#include "player/core/PlayerEquipmentService.h"
#include "player/core/PlayerProviderService.h"
#include "player/core/PlayerRigAssetProvider.h"
#include "player/core/PlayerRigService.h"
#include "player/core/PlayerRigStrategyFactory.h"
#include "player/core/PlayerSkinService.h"
#include "player/core/PlayerStats.h"

namespace game {

void PlayerCoreFacadeInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<PlayerCoreFacade>();
    c.BindInterfacesTo<PlayerStats>();
    c.BindInterfacesTo<PlayerEquipmentService>();
    c.BindInterfacesTo<PlayerRigService>();
    c.BindInterfacesTo<PlayerSkinService>();
    // The facade does not ask for this one; PlayerRigService takes it as its strategy factory.
    c.BindInterfacesTo<PlayerRigStrategyFactory>();
    c.BindInterfacesTo<PlayerRigAssetProvider>();
    c.BindInterfacesTo<PlayerProviderService>();
    c.BindInterfacesTo<PlayerCoreCombatService>();
}

}  // namespace game
