#include "shop/offers/OffersFactory.h"

#include <stdexcept>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "items/trinkets/ITrinketsServices.h"
#include "shop/PendingShopServices.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/ShopOnlyOffers.h"

namespace game {

std::unique_ptr<IOffer> OffersFactory::CreateOffer(OfferTypeId type) {
    switch (static_cast<int>(type)) {
        case 1:
            return instantiator_.Instantiate<EnhancerGoodsOffer>();
        case 2:
            return instantiator_.Instantiate<EnhancerPremiumOffer>();
        case 3:
            return instantiator_.Instantiate<EnhancerCharmsOffer>();
        case 26:
            return instantiator_.Instantiate<ExpeditionVacationDistrictOffer>();
        case 27:
            return instantiator_.Instantiate<ExpeditionShoppingMallOffer>();
        case 28:
            return instantiator_.Instantiate<ExpeditionTrainOffer>();
        case 29:
            return instantiator_.Instantiate<ExpeditionMilitaryOffer>();
        case 30:
            return instantiator_.Instantiate<ExpeditionMuseumOffer>();
        case 31:
            return instantiator_.Instantiate<ExpeditionMovieStudioOffer>();
        case 34:
            return instantiator_.Instantiate<GemsOffer>();
        case 35:
            return instantiator_.Instantiate<ScrapPackOffer>();
        case 36:
            return instantiator_.Instantiate<GreatEquipmentPackOffer>();
        case 37:
            return instantiator_.Instantiate<PerkBoosterPackOffer>();
        case 38:
            return instantiator_.Instantiate<PowerfulEquipmentPackOffer>();
        default:
            break;
    }
    if (static_cast<int>(type) >= 1 && static_cast<int>(type) <= 46) {
        return std::make_unique<pending::UnbuiltOffer>(type);
    }
    throw std::invalid_argument("Add <b>" + EnumText(type) + "</b> to OffersFactory");
}

}  // namespace game
