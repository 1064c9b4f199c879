/*
 * Puts the rig's services and fakes into a container under the interfaces that the feature offers
 * ask for. Each binding hands over an object the rig holds, so a test may bind first and change
 * the rig's fields later, and the offers see the change.
 */
#include "tests/shop/offers/FeatureOffersRig.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreFacade.h"

namespace game::offers_test {

// Must run before the container's Build(). The rig has to outlive the container, which is why the
// fixtures declare the rig first.
void FeatureOffersRig::Bind(engine::DiContainer& container) {
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<IStoreFacade>().To<RecordedStore>().FromInstance(store);
    container.Bind<IOfferInfoService>().To<OfferInfoService>().FromInstance(info);
    container.Bind<IOffersTimeService>().To<OffersTimeService>().FromInstance(timing);
    container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    container.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
    container.Bind<IInventory>().To<GatheringInventory>().FromInstance(inventory);
    container.Bind<IHarvestToolUpgrade>().To<ToolAtLevel>().FromInstance(tool);
    container.Bind<IScavengersFacade>().To<BoostScavengers>().FromInstance(scavengers);
    container.Bind<IFeatureUnlocks>().To<FeatureSwitch>().FromInstance(unlocks);
    container.Bind<UIManagerProvider>().FromInstance(uiProvider);
    container.Bind<IShopManager>().To<test_support::FakeShopManager>().FromInstance(shop);
    // One object answers both interfaces, so setting noAds also turns the banner off.
    container.Bind<IPremiumFacade>().To<PremiumState>().FromInstance(premium);
    container.Bind<IBannerState>().To<PremiumState>().FromInstance(premium);
}

}  // namespace game::offers_test
