#include "persistence/records/ShopSaveData.h"

#include <algorithm>

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void ShopPurchaseInfo::Describe(engine::Schema<ShopPurchaseInfo>& s) {
    s.Field("guid", &ShopPurchaseInfo::guid);
    s.Field("purchaseTime", &ShopPurchaseInfo::purchaseTime);
    s.Field("purchaseTimeLong", &ShopPurchaseInfo::purchaseTimeLong);
    s.Field("purchaseCount", &ShopPurchaseInfo::purchaseCount);
    s.Field("singlePurchase", &ShopPurchaseInfo::singlePurchase);
}

void ShopLimitedOfferInfo::Describe(engine::Schema<ShopLimitedOfferInfo>& s) {
    s.Field("uniqueId", &ShopLimitedOfferInfo::uniqueId);
    s.Field("endTime", &ShopLimitedOfferInfo::endTime);
    s.Field("purchaseCount", &ShopLimitedOfferInfo::purchaseCount);
}

void DailyOfferData::Describe(engine::Schema<DailyOfferData>& s) {
    s.Field("key", &DailyOfferData::key);
    s.Field("discount", &DailyOfferData::discount);
}

void DailyOfferEquipmentData::Describe(engine::Schema<DailyOfferEquipmentData>& s) {
    s.Base<DailyOfferData>();
    s.Field("quality", &DailyOfferEquipmentData::quality);
}

void AutomatedOffers::Describe(engine::Schema<AutomatedOffers>& s) {
    s.Field("identifier", &AutomatedOffers::identifier);
    s.Field("lastShownTimeUnix", &AutomatedOffers::lastShownTimeUnix);
}

void ShopNotificationData::Describe(engine::Schema<ShopNotificationData>& s) {
    s.Field("shopGroupType", &ShopNotificationData::shopGroupType);
    s.Field("isViewed", &ShopNotificationData::isViewed);
}

void TripleDamageOfferState::Describe(engine::Schema<TripleDamageOfferState>& s) {
    s.Field("freeTripleDamageTriggered", &TripleDamageOfferState::freeTripleDamageTriggered);
    s.Field("tripleDamageRefused", &TripleDamageOfferState::tripleDamageRefused);
}

void MerchantOfferData::Describe(engine::Schema<MerchantOfferData>& s) {
    s.Field("guid", &MerchantOfferData::guid);
    s.Field("key", &MerchantOfferData::key);
    s.Field("isPurchased", &MerchantOfferData::isPurchased);
}

void SandwichOfferData::Describe(engine::Schema<SandwichOfferData>& s) {
    s.Field("lastOfferTypeOrderIndex", &SandwichOfferData::lastOfferTypeOrderIndex);
    s.Field("lastOfferInitializationTime", &SandwichOfferData::lastOfferInitializationTime);
    s.Field("lastOfferDuration", &SandwichOfferData::lastOfferDuration);
    s.Field("scrollFromBottomToTopShown", &SandwichOfferData::scrollFromBottomToTopShown);
}

const SaveRecordType& ShopSaveData::Type() {
    static const SaveRecordTypeOf<ShopSaveData> type("ShopSaveData");
    return type;
}

bool ShopSaveData::HasPurchasedForCash() const {
    return std::any_of(purchases.begin(), purchases.end(), [](const ShopPurchaseInfo& purchase) {
        return purchase.guid && purchase.guid->find("com.dunmarrow") != std::string::npos;
    });
}

void ShopSaveData::Describe(engine::Schema<ShopSaveData>& s) {
    using R = ShopSaveData;
    s.Field("purchases", &R::purchases);
    s.Field("limitedOffers", &R::limitedOffers);
    s.Field("dailyMaterials", &R::dailyMaterials);
    s.Field("dailyEquipment", &R::dailyEquipment);
    s.Field("automatedOffers", &R::automatedOffers);
    s.Field("shopNotifications", &R::shopNotifications);
    s.Field("opensLeftUntilPowerfulBetterCrate", &R::opensLeftUntilPowerfulBetterCrate);
    s.Field("opensLeftUntilPowerfulBestCrate", &R::opensLeftUntilPowerfulBestCrate);
    s.Field("opensLeftUntilRPowerfulBestCrate", &R::opensLeftUntilRPowerfulBestCrate);
    s.Field("openedBetterCrateCount", &R::openedBetterCrateCount);
    s.Field("lastDailyShopResetTime", &R::lastDailyShopResetTime);
    s.Field("lastWeeklyShopResetTime", &R::lastWeeklyShopResetTime);
    s.Field("noAdsPurchased", &R::noAdsPurchased);
    s.Field("premiumNoAdsUnixEnd", &R::premiumNoAdsUnixEnd);
    s.Field("scavengerBoostPurchased", &R::scavengerBoostPurchased);
    s.Field("tripleDamagePurchased", &R::tripleDamagePurchased);
    s.Field("tripleDamageStarted", &R::tripleDamageStarted);
    s.Field("hubTripleDamageOffer", &R::hubTripleDamageOffer);
    s.Field("expeditionTripleDamageOffer", &R::expeditionTripleDamageOffer);
    s.Field("increasedLootPurchased", &R::increasedLootPurchased);
    s.Field("merchantLastRefreshUnix", &R::merchantLastRefreshUnix);
    s.Field("merchantCurrentVersion", &R::merchantCurrentVersion);
    s.Field("merchantIsNew", &R::merchantIsNew);
    s.Field("merchantOfferData", &R::merchantOfferData);
    s.Field("sandwichOfferData", &R::sandwichOfferData);
}

const SaveRecordType& ShopSaveData::RecordType() const {
    return Type();
}

}  // namespace game
