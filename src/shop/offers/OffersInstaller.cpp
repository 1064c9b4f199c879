/*
 * Binds the offers' facade and the four services behind it in one container.
 */
#include "shop/offers/OffersInstaller.h"

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/OfferFacade.h"
#include "shop/offers/OfferInfoService.h"
#include "shop/offers/OfferSaveService.h"
#include "shop/offers/OffersFactory.h"
#include "shop/offers/OffersTimeService.h"

namespace game {

void OffersInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<OfferFacade>();
    // The time service takes the save and info services, and the save service takes the info
    // service. As these are constructor references, the info service can't take either of them in
    // return without a cycle.
    c.BindInterfacesTo<OffersTimeService>();
    c.BindInterfacesTo<OfferInfoService>();
    c.BindInterfacesTo<OfferSaveService>();
    c.BindInterfacesTo<OffersFactory>();
}

}  // namespace game
