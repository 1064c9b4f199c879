/*
 * Counts an ad watched for soft purchases whose payment type is a rewarded ad; other purchases
 * pass without effect.
 */
#include "liveops/challenges/handlers/ChallengeSoftPurchasedHandler.h"

#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "persistence/records/ShopRequests.h"

namespace game {

ChallengeSoftPurchasedHandler::ChallengeSoftPurchasedHandler(IChallengesFacade& facade,
                                                             IShopManager& shop) {
    // The callback captures the facade by reference and nothing of the handler, so the facade must
    // live at least as long as the subscription.
    purchased_ = engine::ScopedSubscription(
        shop.Purchasing().OnPurchase(), [&facade](const ShopPurchase& purchase) {
            if (purchase.typeId == PaymentTypeId::RewardAd) {
                facade.IncreaseTrigger(ChallengeTrigger::Watch_Ad, 1);
            }
        });
}

}  // namespace game
