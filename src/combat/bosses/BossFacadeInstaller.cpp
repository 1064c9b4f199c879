/*
 * Fills the container with the boss facade and the five services it draws on. The services reach
 * one another through interfaces: the data provider needs the calculator and the configs service,
 * and the facade needs all five, so dropping a binding breaks its dependants. What they take from
 * outside the feature, such as ISaveDataService and ISceneService, is not bound here and must be
 * resolvable by the container.
 */
#include "combat/bosses/BossFacadeInstaller.h"

#include "assets/IAssets.h"
#include "combat/bosses/BossDataProviderService.h"
#include "combat/bosses/BossFacade.h"
#include "combat/bosses/BossFightCalculatorService.h"
#include "combat/bosses/BossRewardsService.h"
#include "combat/bosses/BossTokensService.h"
#include "combat/bosses/BossesConfigsService.h"
#include "config/IConfigsService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/expeditions/IExpeditionMapTransition.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

void BossFacadeInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<BossFacade>();
    c.BindInterfacesTo<BossTokensService>();
    c.BindInterfacesTo<BossFightCalculatorService>();
    c.BindInterfacesTo<BossRewardsService>();
    c.BindInterfacesTo<BossDataProviderService>();
    c.BindInterfacesTo<BossesConfigsService>();
}

}  // namespace game
