#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"

namespace game {

class IOfferInfoService;
class IOffersTimeService;
class IStoreFacade;
class UIManagerProvider;

// Kind 4: shown while one of its packs is unbought; its dialog pages through those only.
class CombatPowerOffer final : public IOffer {
public:
    using Deps = engine::Deps<IStoreFacade, IOfferInfoService, UIManagerProvider>;
    CombatPowerOffer(IStoreFacade& storeFacade, IOfferInfoService& offerInfo,
                     UIManagerProvider& uiManagerProvider)
        : store_(storeFacade), info_(offerInfo), ui_(uiManagerProvider) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

private:
    IStoreFacade& store_;
    IOfferInfoService& info_;
    UIManagerProvider& ui_;
};

// Kind 5: as kind 4, and only while its run lasts; the race-event command clears the run and
// the packs' counts before each showing.
class RaceEventOffer final : public IOffer {
public:
    using Deps =
        engine::Deps<IStoreFacade, IOfferInfoService, IOffersTimeService, UIManagerProvider>;
    RaceEventOffer(IStoreFacade& storeFacade, IOfferInfoService& offerInfo,
                   IOffersTimeService& offersTime, UIManagerProvider& uiManagerProvider)
        : store_(storeFacade), info_(offerInfo), time_(offersTime), ui_(uiManagerProvider) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;

private:
    IStoreFacade& store_;
    IOfferInfoService& info_;
    IOffersTimeService& time_;
    UIManagerProvider& ui_;
};

}  // namespace game
