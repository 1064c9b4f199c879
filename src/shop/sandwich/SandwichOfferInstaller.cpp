/*
 * Registers the sandwich facade by its own type and the four services its constructor needs by
 * their interfaces.
 */
#include "shop/sandwich/SandwichOfferInstaller.h"

#include "config/IConfigsService.h"
#include "config/time/IDebugTimeService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/IOfferServices.h"
#include "shop/sandwich/SandwichOfferFacade.h"
#include "shop/sandwich/SandwichOfferResetService.h"
#include "shop/sandwich/SandwichOfferSaveService.h"
#include "shop/sandwich/SandwichOfferTimeService.h"
#include "shop/sandwich/SandwichOfferTypeService.h"

namespace game {

void SandwichOfferInstaller::InstallBindings() {
    auto& c = Container();
    // The facade can be named before the services it depends on because a binding is only a
    // record; the objects are made once it is resolved.
    c.Bind<SandwichOfferFacade>();
    c.BindInterfacesTo<SandwichOfferTimeService>();
    c.BindInterfacesTo<SandwichOfferSaveService>();
    c.BindInterfacesTo<SandwichOfferTypeService>();
    c.BindInterfacesTo<SandwichOfferResetService>();
}

}  // namespace game
