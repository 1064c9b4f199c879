#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"

namespace game {

class IFeatureUnlocks;
class IOfferInfoService;
class ISandwichOfferFacade;
class UIManagerProvider;
enum class FeatureTypeId;

// A theme of the weekly sandwich ladder: displayable while a window runs, its feature is
// unlocked, it is the current theme and a step of it is still unbought. A theme whose
// configuration lists no step is never displayable, logged once.
class SandwichOffer : public IOffer {
public:
    using Deps =
        engine::Deps<UIManagerProvider, ISandwichOfferFacade, IFeatureUnlocks, IOfferInfoService>;

    SandwichOffer(UIManagerProvider& uiManagerProvider, ISandwichOfferFacade& sandwichOfferFacade,
                  IFeatureUnlocks& featureUnlocks, IOfferInfoService& offerInfo)
        : ui_(uiManagerProvider),
          sandwich_(sandwichOfferFacade),
          unlocks_(featureUnlocks),
          info_(offerInfo) {}

    void ShowOffer() override;
    bool CanBeDisplayed() override;

protected:
    virtual FeatureTypeId RequiredFeature() const = 0;

private:
    bool HasSteps();

    UIManagerProvider& ui_;
    ISandwichOfferFacade& sandwich_;
    IFeatureUnlocks& unlocks_;
    IOfferInfoService& info_;
    bool noStepsLogged_ = false;
};

class SandwichExpeditionGoldKeyOffer final : public SandwichOffer {
public:
    using SandwichOffer::SandwichOffer;
    OfferTypeId OfferType() const override { return OfferTypeId::Sandwich_ExpeditionGoldKey; }

protected:
    FeatureTypeId RequiredFeature() const override;
};

class SandwichEnhancerV2Offer final : public SandwichOffer {
public:
    using SandwichOffer::SandwichOffer;
    OfferTypeId OfferType() const override { return OfferTypeId::Sandwich_Enhancer_V2; }

protected:
    FeatureTypeId RequiredFeature() const override;
};

class SandwichCharmsV2Offer final : public SandwichOffer {
public:
    using SandwichOffer::SandwichOffer;
    OfferTypeId OfferType() const override { return OfferTypeId::Sandwich_CharmsV2; }

protected:
    FeatureTypeId RequiredFeature() const override;
};

}  // namespace game
