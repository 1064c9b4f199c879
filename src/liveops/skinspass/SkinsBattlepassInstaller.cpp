/*
 * Registers the skins battle pass's classes with the container. The dependencies run one way: the
 * facade takes the page, reward and calculator services, the page service takes the reward
 * services and the calculator, and both reward services take the save service.
 */
#include "liveops/skinspass/SkinsBattlepassInstaller.h"

#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"
#include "liveops/skinspass/SkinsBattlepassFacade.h"
#include "liveops/skinspass/SkinsBattlepassLevelRewardService.h"
#include "liveops/skinspass/SkinsBattlepassPageRewardService.h"
#include "liveops/skinspass/SkinsBattlepassPageService.h"
#include "liveops/skinspass/SkinsBattlepassSaveService.h"

namespace game {

void SkinsBattlepassInstaller::InstallBindings() {
    auto& c = Container();
    // The facade is bound through Bind, the services below through BindInterfacesTo.
    c.Bind<SkinsBattlepassFacade>();
    c.BindInterfacesTo<SkinsBattlepassPageService>();
    c.BindInterfacesTo<SkinsBattlepassLevelRewardService>();
    c.BindInterfacesTo<SkinsBattlepassPageRewardService>();
    c.BindInterfacesTo<SkinsBattlepassCalculatorService>();
    c.BindInterfacesTo<SkinsBattlepassSaveService>();
}

}  // namespace game
