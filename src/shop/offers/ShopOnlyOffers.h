#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"
#include "shop/offers/OfferOfKind.h"

namespace game {

class IConfigsService;
class IFeatureUnlocks;
class IOfferInfoService;
class IStoreFacade;
class ITrinketsServices;
class IZonesFacade;

// The kinds sold only from the shop's own entries: their showing is refused, logged.
class ShopOnlyOffer : public IOffer {
public:
    void ShowOffer() override;
};

// Kinds 1 to 3: shown once the enhancer step of their record is reached, while one of their
// products is unbought.
class EnhancerPackOffer : public ShopOnlyOffer {
public:
    using Deps = engine::Deps<IStoreFacade, IConfigsService, ITrinketsServices, IOfferInfoService,
                              IFeatureUnlocks>;

    EnhancerPackOffer(IStoreFacade& storeFacade, IConfigsService& configsService,
                      ITrinketsServices& trinkets, IOfferInfoService& offerInfo,
                      IFeatureUnlocks& featureUnlocks)
        : store_(storeFacade),
          configs_(configsService),
          trinkets_(trinkets),
          info_(offerInfo),
          unlocks_(featureUnlocks) {}

    bool CanBeDisplayed() override;

private:
    IStoreFacade& store_;
    IConfigsService& configs_;
    ITrinketsServices& trinkets_;
    IOfferInfoService& info_;
    IFeatureUnlocks& unlocks_;
};

// Kinds 26 to 31: shown once the record's zone is reached, until the pack is bought. A record
// naming no zone of the game is never shown, logged once.
class AbstractExpeditionOffer : public ShopOnlyOffer {
public:
    using Deps = engine::Deps<IConfigsService, IStoreFacade, IOfferInfoService, IZonesFacade>;

    AbstractExpeditionOffer(IConfigsService& configsService, IStoreFacade& storeFacade,
                            IOfferInfoService& offerInfo, IZonesFacade& zonesFacade)
        : configs_(configsService), store_(storeFacade), info_(offerInfo), zones_(zonesFacade) {}

    bool CanBeDisplayed() override;

private:
    IConfigsService& configs_;
    IStoreFacade& store_;
    IOfferInfoService& info_;
    IZonesFacade& zones_;
    bool unknownZoneLogged_ = false;
};

// Kind 34: always shown.
class GemsOffer final : public ShopOnlyOffer {
public:
    using Deps = engine::Deps<>;
    OfferTypeId OfferType() const override;
    bool CanBeDisplayed() override { return true; }
};

// Kinds 35 to 37: shown below the configured purchase limit.
class WeeklyPackOffer : public ShopOnlyOffer {
public:
    using Deps = engine::Deps<IOfferInfoService>;
    explicit WeeklyPackOffer(IOfferInfoService& offerInfo) : info_(offerInfo) {}
    bool CanBeDisplayed() override;

private:
    IOfferInfoService& info_;
};

// Kind 38: as the other weekly packs, and only once this week's great pack was bought.
class PowerfulEquipmentPackOffer final : public WeeklyPackOffer {
public:
    using Deps = engine::Deps<IStoreFacade, IOfferInfoService>;
    PowerfulEquipmentPackOffer(IStoreFacade& storeFacade, IOfferInfoService& offerInfo)
        : WeeklyPackOffer(offerInfo), store_(storeFacade) {}
    OfferTypeId OfferType() const override;
    bool CanBeDisplayed() override;

private:
    IStoreFacade& store_;
};

using EnhancerGoodsOffer = OfferOfKind<EnhancerPackOffer, 1>;
using EnhancerPremiumOffer = OfferOfKind<EnhancerPackOffer, 2>;
using EnhancerCharmsOffer = OfferOfKind<EnhancerPackOffer, 3>;
using ExpeditionVacationDistrictOffer = OfferOfKind<AbstractExpeditionOffer, 26>;
using ExpeditionShoppingMallOffer = OfferOfKind<AbstractExpeditionOffer, 27>;
using ExpeditionTrainOffer = OfferOfKind<AbstractExpeditionOffer, 28>;
using ExpeditionMilitaryOffer = OfferOfKind<AbstractExpeditionOffer, 29>;
using ExpeditionMuseumOffer = OfferOfKind<AbstractExpeditionOffer, 30>;
using ExpeditionMovieStudioOffer = OfferOfKind<AbstractExpeditionOffer, 31>;
using ScrapPackOffer = OfferOfKind<WeeklyPackOffer, 35>;
using GreatEquipmentPackOffer = OfferOfKind<WeeklyPackOffer, 36>;
using PerkBoosterPackOffer = OfferOfKind<WeeklyPackOffer, 37>;

}  // namespace game
