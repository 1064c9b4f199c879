#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStorePurchaseHandler.h"

namespace game {

class AdvertismentBalance;
class IConfigsService;
class IPremiumFacade;
class IRewardService;
class IStoreFacade;

// No ads is set by every premium product; VIP time and the packs come only with a purchase
// that is being paid for, so a product handed out for free never adds them.
class PremiumPurchaseHandler : public IStorePurchaseHandler {
public:
    void HandlePurchase(const StoreProductConfig& config) override;

protected:
    // `vipSeconds` null: no VIP time, no ads only.
    PremiumPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store, IRewardService& rewards,
                           IConfigsService& configs, int AdvertismentBalance::*vipSeconds)
        : premium_(premium),
          store_(store),
          rewards_(rewards),
          configs_(configs),
          vipSeconds_(vipSeconds) {}

private:
    IPremiumFacade& premium_;
    IStoreFacade& store_;
    IRewardService& rewards_;
    IConfigsService& configs_;
    int AdvertismentBalance::*vipSeconds_;
};

// VIP and its extension: the first generation's VIP length.
class VipPurchaseHandler final : public PremiumPurchaseHandler {
public:
    using Deps = engine::Deps<IPremiumFacade, IStoreFacade, IRewardService, IConfigsService>;
    VipPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store, IRewardService& rewards,
                       IConfigsService& configs);
};

// The second generation's extension: its VIP length.
class VipV2PurchaseHandler final : public PremiumPurchaseHandler {
public:
    using Deps = engine::Deps<IPremiumFacade, IStoreFacade, IRewardService, IConfigsService>;
    VipV2PurchaseHandler(IPremiumFacade& premium, IStoreFacade& store, IRewardService& rewards,
                         IConfigsService& configs);
};

// The second generation's VIP with no ads: its VIP length.
class VipV2NoAdsPurchaseHandler final : public PremiumPurchaseHandler {
public:
    using Deps = engine::Deps<IPremiumFacade, IStoreFacade, IRewardService, IConfigsService>;
    VipV2NoAdsPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store, IRewardService& rewards,
                              IConfigsService& configs);
};

// No ads alone: no VIP time.
class NoAdsPurchaseHandler final : public PremiumPurchaseHandler {
public:
    using Deps = engine::Deps<IPremiumFacade, IStoreFacade, IRewardService, IConfigsService>;
    NoAdsPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store, IRewardService& rewards,
                         IConfigsService& configs);
};

}  // namespace game
