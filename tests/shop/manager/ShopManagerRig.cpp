/*
 * Composes the shop manager in a container over the rig's own fakes and loaded configs, then
 * records what its purchases cause. The event listener and the result callback both append to one
 * list, so a test can check which came first as well as what was reported.
 */
#include "tests/shop/manager/ShopManagerRig.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "persistence/records/Resource.h"
#include "shop/manager/ShopManager.h"
#include "shop/manager/ShopManagerInstaller.h"

namespace game::shop_manager_test {

// Members initialise in declaration order, so Compose finds the container and the fakes already
// built. `heard` and `purchased` are declared after `shop`, which is why the subscription waits
// for the constructor body.
ShopManagerRig::ShopManagerRig() : inventory(configs.service), shop(Compose()) {
    shop.Purchasing().OnPurchase().Subscribe([this](const ShopPurchase& purchase) {
        heard.emplace_back("event");
        purchased.push_back(purchase);
    });
}

IShopManager& ShopManagerRig::Compose() {
    configs.service.Load();
    container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    container.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
    container.Bind<IInventory>().To<test_support::StockInventory>().FromInstance(inventory);
    container.Bind<IPremiumFacade>().To<FakePremium>().FromInstance(premium);
    container.Bind<IWatchedAdsTrackService>().To<ScriptedAds>().FromInstance(ads);
    container.Bind<MapTypeProvider>().FromInstance(maps);
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<IEquipmentFactory>().To<SwitchedEquipmentFactory>().FromInstance(equipment);
    container.Bind<IChallengesFacade>().To<RecordingChallenges>().FromInstance(challenges);
    container.BindInterfacesTo<ShopManager>().FromSubContainerResolve<ShopManagerInstaller>();
    container.Build();
    return container.Resolve<IShopManager>();
}

void ShopManagerRig::Buy(const ShopPurchase& purchase, const std::string& guid) {
    shop.Purchasing().TryPurchase(&purchase, guid, [this](PurchaseResult result) {
        heard.push_back("result " + std::to_string(static_cast<int>(result)));
    });
}

void ShopManagerRig::SetAmount(const std::string& key, int amount) {
    Resource* resource = inventory.GetResource(key);
    // Spending the whole balance first makes the final amount exact, whatever was held before.
    resource->TrySpend(resource->Amount(), "test");
    resource->Add(amount, "test");
    // Drops the sources left by this setup, so a test sees only those of the purchase it makes.
    inventory.gainSources.clear();
}

}  // namespace game::shop_manager_test
