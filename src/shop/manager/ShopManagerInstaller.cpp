/*
 * Wires the shop's manager, purchases, crates and record access into one container, which builds
 * them from the Deps lists they declare.
 */
#include "shop/manager/ShopManagerInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "shop/manager/ShopCrateManager.h"
#include "shop/manager/ShopManager.h"
#include "shop/manager/ShopSaveService.h"
#include "shop/manager/SoftPurchaseService.h"

namespace game {

void ShopManagerInstaller::InstallBindings() {
    auto& c = Container();
    // Needs ISoftPurchaseService and IShopCrateManager, which the next two bindings supply; the
    // crate manager in turn takes IShopSaveService from the last one.
    c.Bind<ShopManager>();
    c.BindInterfacesTo<SoftPurchaseService>();
    c.BindInterfacesTo<ShopCrateManager>();
    c.BindInterfacesTo<ShopSaveService>();
}

}  // namespace game
