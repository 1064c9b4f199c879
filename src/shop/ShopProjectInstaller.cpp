/*
 * Registers the shop's services in the dependency container, one static function per group. The
 * functions share no state and only add bindings to the container they are given. Larger features
 * come from a subcontainer filled by their own installer, while single services are bound
 * directly.
 */
#include "shop/ShopProjectInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "shop/PaidSkipDialogs.h"
#include "shop/manager/ShopManager.h"
#include "shop/manager/ShopManagerInstaller.h"
#include "shop/offers/GameStartOffersService.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferSaveService.h"
#include "shop/offers/IOffersFactory.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/OfferFacade.h"
#include "shop/offers/OffersInstaller.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassPreviews.h"
#include "shop/paid/OpenGetMoreGasMasksCommand.h"
#include "shop/paid/PaidProductsFacade.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ISandwichOfferServices.h"
#include "shop/sandwich/SandwichOfferFacade.h"
#include "shop/sandwich/SandwichOfferInstaller.h"
#include "shop/sandwich/ShowSandwichOfferCommand.h"
#include "shop/store/IPurchaseService.h"
#include "shop/store/StoreFacade.h"
#include "shop/store/StoreInstaller.h"
#include "ui/input/IInputService.h"

namespace game {

void ShopProjectInstaller::BindShopManager(engine::DiContainer& container) {
    // Only the interfaces of ShopManager are bound, so users ask for a contract and not for the
    // class. ShopManagerInstaller sets up the subcontainer that the manager is resolved from.
    container.BindInterfacesTo<ShopManager>().FromSubContainerResolve<ShopManagerInstaller>();
}

// NonLazy asks for the facade to be created with the container instead of at its first use.
void ShopProjectInstaller::BindOffers(engine::DiContainer& container) {
    // Also as itself: the store's resets reach the offers' records through it.
    container.BindInterfacesAndSelfTo<OfferFacade>()
        .FromSubContainerResolve<OffersInstaller>()
        .NonLazy();
    // These two are bound outside the offers' subcontainer, directly in the container passed in.
    container.BindInterfacesTo<GameStartOffersService>();
    container.BindInterfacesTo<SkinsBattlepassPreviews>();
}

void ShopProjectInstaller::BindPaidProducts(engine::DiContainer& container) {
    // Bound without a subcontainer, so what PaidProductsFacade depends on has to be resolvable
    // from this container.
    container.BindInterfacesTo<PaidProductsFacade>();
}

void ShopProjectInstaller::BindGetMoreGasMasksCommand(engine::DiContainer& container) {
    // Every nests screen that asks gets its own, with its own anchor.
    container.BindInterfacesTo<OpenGetMoreGasMasksCommand>().AsTransient();
}

void ShopProjectInstaller::BindStore(engine::DiContainer& container) {
    // NonLazy as for the offers, so the store does not wait for the first screen that asks for it.
    // Unlike OfferFacade, StoreFacade is bound by its interfaces alone.
    container.BindInterfacesTo<StoreFacade>().FromSubContainerResolve<StoreInstaller>().NonLazy();
}

void ShopProjectInstaller::BindSandwichOffer(engine::DiContainer& container) {
    // The facade comes from its own subcontainer, but the command below is a row of the outer
    // container, so it can reach the feature only through what this row exposes.
    container.BindInterfacesTo<SandwichOfferFacade>()
        .FromSubContainerResolve<SandwichOfferInstaller>();
    container.BindInterfacesTo<ShowSandwichOfferCommand>();
}

void ShopProjectInstaller::BindPaidSkipDialogs(engine::DiContainer& container) {
    // Callers get the dialogs through the interface and need no dependency on the dialog classes.
    container.BindInterfacesTo<PaidSkipDialogs>();
}

}  // namespace game
