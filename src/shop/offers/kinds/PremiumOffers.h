#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "shop/offers/IOffer.h"

namespace game {

class IConfigsService;
class IOfferFacade;
class IOfferInfoService;
class IPremiumFacade;
class IShopManager;
class ITimeService;
class StoreProductConfig;
class UIManagerProvider;

// What every premium kind needs before it may be shown: the shop open and the server reachable,
// since the purchase is validated there.
class PremiumOfferGate {
public:
    PremiumOfferGate(ITimeService& timeService, IShopManager& shopManager)
        : time_(timeService), shop_(shopManager) {}
    bool IsOpen() const;

private:
    ITimeService& time_;
    IShopManager& shop_;
};

// The first generation's kinds: each sells its record's product.
class FirstGenerationPremiumOffer : public IOffer {
public:
    using Deps = engine::Deps<ITimeService, UIManagerProvider, IOfferInfoService, IShopManager,
                              IPremiumFacade>;
    FirstGenerationPremiumOffer(ITimeService& timeService, UIManagerProvider& uiManagerProvider,
                                IOfferInfoService& offerInfo, IShopManager& shopManager,
                                IPremiumFacade& premium)
        : gate_(timeService, shopManager),
          ui_(uiManagerProvider),
          info_(offerInfo),
          premium_(premium) {}

protected:
    PremiumOfferGate gate_;
    UIManagerProvider& ui_;
    IOfferInfoService& info_;
    IPremiumFacade& premium_;
};

// Kind 32: VIP time for money, while no VIP time is left.
class VipOffer final : public FirstGenerationPremiumOffer {
public:
    using FirstGenerationPremiumOffer::FirstGenerationPremiumOffer;

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;
};

// Kind 33: the removal of advertisements, offered beside VIP in one dialog until it is bought.
class NoAdsOffer final : public FirstGenerationPremiumOffer {
public:
    using FirstGenerationPremiumOffer::FirstGenerationPremiumOffer;

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override;
};

// Kinds 39 and 40, the second generation: 39 extends VIP for a player without advertisements,
// 40 sells VIP with no advertisements. Each sends the player to the other when the no-ads state
// says the other fits; the redirect goes through the facade, so the target's own check applies,
// and each leads to the kind whose no-ads condition holds, so the two cannot chase each other.
class VipV2OfferBase : public IOffer {
public:
    VipV2OfferBase(UIManagerProvider& uiManagerProvider, IConfigsService& configsService,
                   IShopManager& shopManager, ITimeService& timeService, IPremiumFacade& premium,
                   IOfferFacade& offerFacade)
        : gate_(timeService, shopManager),
          ui_(uiManagerProvider),
          configs_(configsService),
          premium_(premium),
          offers_(offerFacade) {}

    void ShowOffer() override;

protected:
    // The product this kind sells; null, logged, without a configuration.
    std::shared_ptr<const StoreProductConfig> Product() const;
    virtual bool OwnsThePlayer() = 0;  // the no-ads condition that keeps the player here
    virtual OfferTypeId RedirectKind() const = 0;
    virtual int ProductType() const = 0;

    PremiumOfferGate gate_;
    UIManagerProvider& ui_;
    IConfigsService& configs_;
    IPremiumFacade& premium_;
    IOfferFacade& offers_;
};

// One second-generation kind: `SellsNoAds` false is 39, true is 40.
template <bool SellsNoAds>
class VipV2OfferOf final : public VipV2OfferBase {
public:
    using Deps = engine::Deps<UIManagerProvider, IConfigsService, IShopManager, ITimeService,
                              IPremiumFacade, IOfferFacade>;
    using VipV2OfferBase::VipV2OfferBase;

    OfferTypeId OfferType() const override;
    bool CanBeDisplayed() override;

private:
    bool OwnsThePlayer() override;
    OfferTypeId RedirectKind() const override;
    int ProductType() const override;
};

extern template class VipV2OfferOf<false>;
extern template class VipV2OfferOf<true>;
using VipV2Offer = VipV2OfferOf<false>;
using VipV2NoAdsOffer = VipV2OfferOf<true>;

}  // namespace game
