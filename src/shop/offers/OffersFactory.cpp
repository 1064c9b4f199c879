/*
 * Turns an offer type into the offer object that implements it. The type's number selects one
 * case, and the instantiator builds the class named there, filling in the services that class asks
 * for. The numbers run from 1 to 46 without a gap, and any other number ends in an exception. The
 * factory keeps no list of what it made, so each call asks for an object anew and the caller owns
 * the result.
 */
#include "shop/offers/OffersFactory.h"

#include <stdexcept>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "items/trinkets/ITrinketsServices.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/ShopOnlyOffers.h"
#include "shop/offers/kinds/AlwaysShownOffers.h"
#include "shop/offers/kinds/BoostOffers.h"
#include "shop/offers/kinds/DailyResourcesOffers.h"
#include "shop/offers/kinds/LimitedOffers.h"
#include "shop/offers/kinds/PremiumOffers.h"
#include "shop/offers/kinds/SandwichOffers.h"
#include "shop/offers/kinds/SkinsBattlepassOffer.h"
#include "shop/offers/kinds/UnboughtProductsOffers.h"
#include "shop/sandwich/ISandwichOfferFacade.h"

namespace game {

std::unique_ptr<IOffer> OffersFactory::CreateOffer(OfferTypeId type) {
    // The switch works on the plain number, so the compiler can't warn when an enumerator has no
    // case. A new offer type needs a case added by hand, or it reaches the throw at the end.
    switch (static_cast<int>(type)) {
        // Cases 1 to 3 build one class, EnhancerPackOffer, through aliases that carry the number:
        // EnhancerPremiumOffer is OfferOfKind<EnhancerPackOffer, 2>, so it belongs under case 2.
        // If a case and its alias disagree, the object is built for another kind than the one
        // asked for.
        case 1:
            return instantiator_.Instantiate<EnhancerGoodsOffer>();
        case 2:
            return instantiator_.Instantiate<EnhancerPremiumOffer>();
        case 3:
            return instantiator_.Instantiate<EnhancerCharmsOffer>();
        case 4:
            return instantiator_.Instantiate<CombatPowerOffer>();
        case 5:
            return instantiator_.Instantiate<RaceEventOffer>();
        case 6:
            return instantiator_.Instantiate<ScavengersBoostOffer>();
        case 7:
            return instantiator_.Instantiate<TripleDamageOffer>();
        case 8:
            return instantiator_.Instantiate<IncreasedLootOffer>();
        case 9:
            return instantiator_.Instantiate<BossTokenOffer>();
        case 10:
            return instantiator_.Instantiate<DailyResources1xOffer>();
        case 11:
            return instantiator_.Instantiate<DailyResources3xOffer>();
        // Kinds 12 to 25 each have a dialog registered in RegisterOfferSceneTypes, listed there in
        // this same order.
        case 12:
            return instantiator_.Instantiate<RapidProgressionOffer>();
        case 13:
            return instantiator_.Instantiate<GarageOffer>();
        case 14:
            return instantiator_.Instantiate<RadioOffer>();
        case 15:
            return instantiator_.Instantiate<ElectrifyOffer>();
        case 16:
            return instantiator_.Instantiate<TrainOffer>();
        case 17:
            return instantiator_.Instantiate<WingRepairOffer>();
        case 18:
            return instantiator_.Instantiate<PlaneEngine01Offer>();
        case 19:
            return instantiator_.Instantiate<PlaneEngine02Offer>();
        case 20:
            return instantiator_.Instantiate<WaterPumpOffer>();
        case 21:
            return instantiator_.Instantiate<GeneratorOffer>();
        case 22:
            return instantiator_.Instantiate<ForkliftOffer>();
        case 23:
            return instantiator_.Instantiate<FuelTruckOffer>();
        case 24:
            return instantiator_.Instantiate<ChemicalHoseOffer>();
        case 25:
            return instantiator_.Instantiate<MakeshiftLiftOffer>();
        // Cases 26 to 31 are again one class, AbstractExpeditionOffer, under six numbers.
        // ShopOnlyRule tests for exactly this range, so renumbering here means changing it there
        // as well.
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
        case 32:
            return instantiator_.Instantiate<VipOffer>();
        case 33:
            return instantiator_.Instantiate<NoAdsOffer>();
        // GemsOffer is not an OfferOfKind alias: its own OfferType returns 34, which has to stay
        // equal to this case.
        case 34:
            return instantiator_.Instantiate<GemsOffer>();
        // Cases 35 to 37 share WeeklyPackOffer and differ only in their number.
        case 35:
            return instantiator_.Instantiate<ScrapPackOffer>();
        case 36:
            return instantiator_.Instantiate<GreatEquipmentPackOffer>();
        case 37:
            return instantiator_.Instantiate<PerkBoosterPackOffer>();
        // Kind 38 has a class of its own, derived from WeeklyPackOffer, because it also needs the
        // store to look at the purchases of kind 36's pack.
        case 38:
            return instantiator_.Instantiate<PowerfulEquipmentPackOffer>();
        case 39:
            return instantiator_.Instantiate<VipV2Offer>();
        // Kinds 39 and 40 are two separate offers with close names; the second is the one with
        // NoAds in it.
        case 40:
            return instantiator_.Instantiate<VipV2NoAdsOffer>();
        case 41:
            return instantiator_.Instantiate<SkinsBattlepassOffer>();
        case 42:
            return instantiator_.Instantiate<MutagenBoostersOffer>();
        case 43:
            return instantiator_.Instantiate<PiggyBankOffer>();
        // The sandwich offers close the range: 46 is the highest number handled.
        case 44:
            return instantiator_.Instantiate<SandwichExpeditionGoldKeyOffer>();
        case 45:
            return instantiator_.Instantiate<SandwichEnhancerV2Offer>();
        case 46:
            return instantiator_.Instantiate<SandwichCharmsV2Offer>();
        // Leaves the switch for the throw below, so that no path reaches the end of the function
        // without a result.
        default:
            break;
    }
    // An unhandled number such as 0 or 47 throws instead of returning an empty pointer, so callers
    // don't get null for an unknown type. The message names the type that needs a case.
    throw std::invalid_argument("Add <b>" + EnumText(type) + "</b> to OffersFactory");
}

}  // namespace game
