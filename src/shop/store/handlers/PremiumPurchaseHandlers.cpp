/*
 * Grants premium products through one shared routine; the four concrete handlers differ only in
 * the pointer to member they pass to the base constructor. That pointer picks the balance field
 * that supplies the VIP seconds, or is null for none. The field is read from the remote config at
 * the moment of the grant, not when the handler is built.
 */
#include "shop/store/handlers/PremiumPurchaseHandlers.h"

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/resources/IRewardService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/store/ProductSource.h"

namespace game {

void PremiumPurchaseHandler::HandlePurchase(const StoreProductConfig& config) {
    premium_.SetNoAds();
    // No ads is already set here, so this early return skips only the VIP time and the packs.
    if (!store_.IsPurchasePending()) {
        return;
    }
    // A null member pointer must not be applied with `.*`, so the no-ads product skips this step.
    if (vipSeconds_ != nullptr) {
        premium_.AddVipTime(configs_.RemoteGameConfig().advertismentBalance.*vipSeconds_);
    }
    rewards_.GrantRewards(config.rewardPacks, ProductSource::GetSource(config.type));
}

VipPurchaseHandler::VipPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store,
                                       IRewardService& rewards, IConfigsService& configs)
    : PremiumPurchaseHandler(premium, store, rewards, configs,
                             &AdvertismentBalance::premiumAdSeconds) {}

VipV2PurchaseHandler::VipV2PurchaseHandler(IPremiumFacade& premium, IStoreFacade& store,
                                           IRewardService& rewards, IConfigsService& configs)
    : PremiumPurchaseHandler(premium, store, rewards, configs, &AdvertismentBalance::vipV2Seconds) {
}

// Shares its balance field with VipV2PurchaseHandler, so tuning vipV2Seconds changes both
// products.
VipV2NoAdsPurchaseHandler::VipV2NoAdsPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store,
                                                     IRewardService& rewards,
                                                     IConfigsService& configs)
    : PremiumPurchaseHandler(premium, store, rewards, configs, &AdvertismentBalance::vipV2Seconds) {
}

NoAdsPurchaseHandler::NoAdsPurchaseHandler(IPremiumFacade& premium, IStoreFacade& store,
                                           IRewardService& rewards, IConfigsService& configs)
    : PremiumPurchaseHandler(premium, store, rewards, configs, nullptr) {}

}  // namespace game
