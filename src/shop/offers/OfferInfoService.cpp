/*
 * Answers what an offer sells and how often it may still be bought, by joining offer records,
 * product records and the store's purchase records. Counting goes through the offer's first
 * product: its type leads to the product record and from there to the purchase record. Nothing is
 * cached here, so each answer is looked up anew at the time of the call.
 */
#include "shop/offers/OfferInfoService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

namespace {

// The weekly packs share the remote weekly limit.
bool IsWeeklyKind(OfferTypeId type) {
    const int value = static_cast<int>(type);
    // Both ends belong to the range: 35 and 38 are weekly, 34 and 39 are not.
    return value >= 35 && value <= 38;
}

bool Sells(const OfferConfig& offer, StoreProductTypeId product) {
    // The flag decides which field is read: when it is set, the single storeProductType is
    // ignored, even if the list is empty.
    if (offer.hasMultipleProductTypes) {
        return std::ranges::find(offer.storeProductTypes, product) != offer.storeProductTypes.end();
    }
    return offer.storeProductType == product;
}

}  // namespace

std::string OfferInfoService::GetOfferIdentifier(OfferTypeId type) {
    const ConfigPtr<StoreProductConfig> product = GetStoreProductConfig(type);
    return product ? product->identifier : std::string();
}

std::shared_ptr<const StoreProductConfig> OfferInfoService::GetStoreProductConfig(
    OfferTypeId type) {
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    // A record that names no product yet sells nothing; asking would log a missing product.
    if (!offer || offer->FirstProductType() == StoreProductTypeId::Unknown) {
        return nullptr;
    }
    return configs_.GetStoreProductConfigByType(offer->FirstProductType());
}

std::vector<std::shared_ptr<const StoreProductConfig>> OfferInfoService::GetStoreProductConfigs(
    OfferTypeId type) {
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    if (!offer) {
        return {};
    }
    return configs_.GetStoreProductsByType(offer->ProductTypes());
}

const ShopPurchaseInfo* OfferInfoService::FirstProductPurchase(OfferTypeId type) {
    const ConfigPtr<StoreProductConfig> product = GetStoreProductConfig(type);
    // Only the first product is counted, so buying another product of the same offer does not
    // change the result.
    return product ? store_.Saves().LoadPurchaseInfo(product->type) : nullptr;
}

bool OfferInfoService::IsMaxPurchaseAmountReached(OfferTypeId type) {
    const ShopPurchaseInfo* purchase = FirstProductPurchase(type);
    // Without a purchase record the limit does not count as reached, and the offer record is not
    // even read.
    if (purchase == nullptr) {
        return false;
    }
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    // With a limit of 3, the third purchase reaches it, since 3 >= 3.
    return offer && purchase->purchaseCount >= offer->maxPurchaseLimit;
}

std::shared_ptr<const OfferConfig> OfferInfoService::GetOfferConfigByStoreProductType(
    StoreProductTypeId type) {
    for (const ConfigPtr<OfferConfig>& offer : configs_.GetOfferConfigs()) {
        // When several offers sell the product, the first in config order wins.
        if (offer && Sells(*offer, type)) {
            return offer;
        }
    }
    engine::log::Error("Offer config for store product type " + EnumText(type) + " not found");
    return nullptr;
}

std::shared_ptr<const OfferConfig> OfferInfoService::GetOfferConfigByIdentifier(
    const std::string& identifier) {
    const ConfigPtr<StoreProductConfig> product =
        store_.Info().GetStoreProductConfigByIdentifier(identifier);
    // If no product carries the identifier, the result is null without the offer search and its
    // error message.
    return product ? GetOfferConfigByStoreProductType(product->type) : nullptr;
}

int OfferInfoService::GetMaxPurchaseAmount(OfferTypeId type) {
    // Weekly kinds take the remote number and skip their own offer record.
    if (IsWeeklyKind(type)) {
        return configs_.RemoteGameConfig().shopBalance.weeklyPurchaseCount;
    }
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    // Zero is returned both for a missing record and for one without a limit, so callers cannot
    // tell the two apart by this number.
    return offer && offer->hasPurchaseLimit ? offer->maxPurchaseLimit : 0;
}

int OfferInfoService::GetRemainingPurchaseAmount(OfferTypeId type) {
    const int maximum = GetMaxPurchaseAmount(type);
    const ShopPurchaseInfo* purchase = FirstProductPurchase(type);
    if (purchase == nullptr) {
        return maximum;
    }
    // With a maximum of 3 and 1 purchase, 2 remain. With 5 purchases, 3 - 5 = -2 is raised to 0,
    // which can happen once the maximum is lower than what was already bought.
    return std::max(0, maximum - purchase->purchaseCount);
}

bool OfferInfoService::IsAllProductsPurchased(OfferTypeId type) {
    const ConfigPtr<OfferConfig> offer = configs_.GetOfferConfigByType(type);
    if (offer && offer->hasMultipleProductTypes) {
        // A null entry counts as not bought and makes the answer false. An empty list gives true,
        // as all_of does when there is nothing to test.
        return std::ranges::all_of(GetStoreProductConfigs(type), [this](const auto& product) {
            return product && store_.IsPurchased(product->type);
        });
    }
    const ConfigPtr<StoreProductConfig> product = GetStoreProductConfig(type);
    return product && store_.IsPurchased(product->type);
}

}  // namespace game
