/*
 * Registers the store's services with the container. StoreFacade sits on top and takes the reset,
 * purchase, save, time and info services. PurchaseService and StoreInfoService below it share the
 * platform purchase service, and StoreFactory supplies the purchase handlers.
 */
#include "shop/store/StoreInstaller.h"

#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/billing/IBillingPlatform.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/StoredSettings.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/backend/IRpcHandler.h"
#include "persistence/backend/ISessionHandler.h"
#include "shop/store/IPurchaseService.h"
#include "shop/store/IStoreExtensionService.h"
#include "shop/store/PurchaseService.h"
#include "shop/store/StoreExtensionService.h"
#include "shop/store/StoreFacade.h"
#include "shop/store/StoreFactory.h"
#include "shop/store/StoreInfoService.h"
#include "shop/store/StorePlatformPurchaseService.h"
#include "shop/store/StoreResetService.h"
#include "shop/store/StoreSaveService.h"
#include "shop/store/StoreTimeService.h"

namespace game {

void StoreInstaller::InstallBindings() {
    auto& c = Container();
    // Its constructor needs five services that are bound further down, so nothing should resolve
    // it before this method has finished.
    c.Bind<StoreFacade>();
    c.BindInterfacesTo<StoreSaveService>();
    // Names the interface explicitly, which is the type that PurchaseService and StoreInfoService
    // ask for in their Deps.
    c.Bind<IStorePlatformPurchaseService>().To<StorePlatformPurchaseService>();
    c.BindInterfacesTo<StoreExtensionService>();
    c.BindInterfacesTo<StoreInfoService>();
    c.BindInterfacesTo<StoreTimeService>();
    c.BindInterfacesTo<StoreResetService>();
    c.BindInterfacesTo<PurchaseService>();
    // PurchaseService takes this as IStoreFactory and calls it from Initialize, so without the
    // binding it could not be constructed.
    c.BindInterfacesTo<StoreFactory>();
}

}  // namespace game
