/*
 * Declares three boost offers that share the IOffer interface but no common base, since each
 * depends on a different set of services. The services arrive through the constructor and are kept
 * as references, and the display conditions are worked out from them on each call. No offer stores
 * a product or a purchase state of its own.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"

namespace game {

// Forward declarations are enough because the classes hold just references; the source file
// includes the full types before calling them.
class IConfigsService;
class IFeatureUnlocks;
class IOfferInfoService;
class IScavengersFacade;
class ISaveDataService;
class IStoreFacade;
class UIManagerProvider;

// Kind 6: shown once the scavengers are unlocked, until their boost is bought.
class ScavengersBoostOffer final : public IOffer {
public:
    using Deps =
        engine::Deps<UIManagerProvider, IOfferInfoService, IScavengersFacade, IFeatureUnlocks>;
    // Takes the services in the order Deps lists them; a new dependency has to be added in both
    // places.
    ScavengersBoostOffer(UIManagerProvider& uiManagerProvider, IOfferInfoService& offerInfo,
                         IScavengersFacade& scavengersFacade, IFeatureUnlocks& featureUnlocks)
        : ui_(uiManagerProvider),
          info_(offerInfo),
          scavengers_(scavengersFacade),
          unlocks_(featureUnlocks) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

private:
    // The references own nothing and cannot be reseated, so the services must outlive the offer.
    UIManagerProvider& ui_;
    IOfferInfoService& info_;
    IScavengersFacade& scavengers_;
    IFeatureUnlocks& unlocks_;
};

// Kind 7: offered once the player has refused the free triple damage, in the camp or on an
// expedition, until it is bought.
class TripleDamageOffer final : public IOffer {
public:
    using Deps = engine::Deps<IStoreFacade, UIManagerProvider, IConfigsService, ISaveDataService>;
    // There is no IOfferInfoService among these, because this product is found by its type through
    // the configuration.
    TripleDamageOffer(IStoreFacade& storeFacade, UIManagerProvider& uiManagerProvider,
                      IConfigsService& configsService, ISaveDataService& saveDataService)
        : store_(storeFacade),
          ui_(uiManagerProvider),
          configs_(configsService),
          saves_(saveDataService) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

private:
    IStoreFacade& store_;
    UIManagerProvider& ui_;
    IConfigsService& configs_;
    // Holds the record of refusals, which CanBeDisplayed loads on each call, so a refusal needs no
    // notice to this object.
    ISaveDataService& saves_;
};

// Kind 8: shown until the increased loot is owned.
class IncreasedLootOffer final : public IOffer {
public:
    using Deps = engine::Deps<UIManagerProvider, IOfferInfoService, ISaveDataService>;
    IncreasedLootOffer(UIManagerProvider& uiManagerProvider, IOfferInfoService& offerInfo,
                       ISaveDataService& saveDataService)
        : ui_(uiManagerProvider), info_(offerInfo), saves_(saveDataService) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

private:
    UIManagerProvider& ui_;
    IOfferInfoService& info_;
    // Supplies the purchase flag that ends this offer; no store facade is needed for it.
    ISaveDataService& saves_;
};

}  // namespace game
