/*
 * Describes the shop record and its entries to the schema, and keeps the account of purchases and
 * limited offers. Each description pairs stored names with members, and the record's own
 * description reaches the entry types through its lists. The methods that look up or change an
 * entry share one linear search by identifier. They work in memory only, so storing the record is
 * a separate step for the caller.
 */
#include "persistence/records/ShopSaveData.h"

#include <algorithm>

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

// The strings are the names in the saved form and the pointers are the members behind them, so a
// member can be renamed in C++ while its string stays the same.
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
    // Brings in key and discount from the base description; without it this type would describe
    // quality alone.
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
    // Built on the first call and kept until the program ends, so later calls return the same
    // address. DataManager uses that address as its key for held records.
    static const SaveRecordTypeOf<ShopSaveData> type("ShopSaveData");
    return type;
}

bool ShopSaveData::HasPurchasedForCash() const {
    // Looks at the identifier and not at the count, so an entry set to 0 by ResetPurchaseCount
    // still counts here. An empty list gives false.
    return std::any_of(purchases.begin(), purchases.end(), [](const ShopPurchaseInfo& purchase) {
        return purchase.guid && purchase.guid->find("com.dunmarrow") != std::string::npos;
    });
}

namespace {

// Returns a pointer to the first entry whose id equals wanted, or null. Taking the id as a pointer
// to member lets one search serve guid and uniqueId alike. The result points into the vector
// itself: writing through it changes the record, and it must not be used after the vector has
// grown or lost entries.
template <typename Entry>
Entry* FindEntry(std::vector<Entry>& entries, NullableText Entry::*id, std::string_view wanted) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        // An entry without an id never matches, not even an empty wanted text.
        return (entry.*id).has_value() && *(entry.*id) == wanted;
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

ShopPurchaseInfo* ShopSaveData::FindPurchase(std::string_view identifier) {
    return FindEntry(purchases, &ShopPurchaseInfo::guid, identifier);
}

ShopLimitedOfferInfo* ShopSaveData::FindLimitedOffer(std::string_view identifier) {
    return FindEntry(limitedOffers, &ShopLimitedOfferInfo::uniqueId, identifier);
}

void ShopSaveData::AddLimitedOffer(const std::string& identifier, std::int64_t endTime) {
    if (FindLimitedOffer(identifier) == nullptr) {
        limitedOffers.push_back({identifier, endTime, 0});
    }
}

void ShopSaveData::RemoveLimitedOffer(std::string_view identifier) {
    if (ShopLimitedOfferInfo* offer = FindLimitedOffer(identifier)) {
        // Subtracting data() turns the pointer back into an index for erase: the third entry gives
        // 2, so begin() + 2 is removed and later entries move down one place. If the list holds an
        // identifier twice, only the first goes.
        limitedOffers.erase(limitedOffers.begin() + (offer - limitedOffers.data()));
    }
}

void ShopSaveData::AddProductPurchase(const std::string& identifier, std::int64_t time, int count,
                                      bool nonConsumable) {
    ShopPurchaseInfo* purchase = FindPurchase(identifier);
    if (purchase == nullptr) {
        purchases.push_back({identifier, std::nullopt, time, count, nonConsumable});
        return;
    }
    // Returning before the updates keeps the first time and count when the same product is
    // reported again. A consumable goes on: counts of 2 and then 3 end as 5, with the later time.
    if (nonConsumable) {
        return;
    }
    purchase->purchaseTimeLong = time;
    purchase->singlePurchase = false;
    purchase->purchaseCount += count;
}

void ShopSaveData::AddSoftPurchase(const std::string& identifier, std::int64_t time, int count,
                                   bool singlePurchase) {
    ShopPurchaseInfo* purchase = FindPurchase(identifier);
    if (purchase == nullptr) {
        purchases.push_back({identifier, std::nullopt, time, count, singlePurchase});
        return;
    }
    purchase->purchaseTimeLong = time;
    // Time and flag take the values of the latest purchase while the count adds up: 1 with the
    // flag set and then 2 without it leave a count of 3 and no flag.
    purchase->singlePurchase = singlePurchase;
    purchase->purchaseCount += count;
}

void ShopSaveData::ResetPurchaseCount(std::string_view identifier) {
    // An unknown identifier is ignored; no entry is made for it.
    if (ShopPurchaseInfo* purchase = FindPurchase(identifier)) {
        purchase->purchaseCount = 0;
    }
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
