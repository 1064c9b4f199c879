/*
 * Turns store purchases into challenge counts. The purchase event carries only a product type, so
 * HandleOnPurchased looks up the product's config and picks the trigger by payment type; payment
 * types other than cash and rewarded ad count nothing.
 */
#include "liveops/challenges/handlers/ChallengeProductPurchasedHandler.h"

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"

namespace game {

ChallengeProductPurchasedHandler::ChallengeProductPurchasedHandler(IChallengesFacade& facade,
                                                                   IStoreFacade& store,
                                                                   IConfigsService& configs)
    : facade_(facade), configs_(configs) {
    // The callback captures this, so the subscription must not outlive the handler; Dispose can
    // end it earlier.
    purchased_ =
        engine::ScopedSubscription(store.Purchaser().OnPurchased(),
                                   [this](StoreProductTypeId type) { HandleOnPurchased(type); });
}

void ChallengeProductPurchasedHandler::HandleOnPurchased(StoreProductTypeId type) {
    const auto config = configs_.GetStoreProductConfigByType(type);
    // Without a config the payment type can't be told, so the purchase is not counted.
    if (config == nullptr) {
        return;
    }
    if (config->paymentTypeId == PaymentTypeId::Cash) {
        facade_.IncreaseTrigger(ChallengeTrigger::Purchase_IAP, 1);
    } else if (config->paymentTypeId == PaymentTypeId::RewardAd) {
        facade_.IncreaseTrigger(ChallengeTrigger::Watch_Ad, 1);
    }
}

}  // namespace game
