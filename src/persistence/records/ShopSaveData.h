/*
 * Holds the persistent state of the shop as one record built from small plain entry types.
 * Purchases, offers, notifications and merchant goods have lists of their own, while counters,
 * reset times and purchase flags sit directly in the record. The methods cover purchases and
 * limited offers and read a few flags; the data members are public, so callers can also read and
 * set them directly. Changes stay in memory until the record is handed to a store.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/NullableText.h"

namespace game {

// Gives each listed shop group its text name. The specialization has to be visible before anything
// uses EnumInfo for this enum. The size 10 must change with the list: a size larger than the list
// would leave entries with an empty name at the end.
template <>
struct EnumInfo<ShopGroupType> {
    static constexpr std::array<std::pair<ShopGroupType, std::string_view>, 10> entries{{
        {ShopGroupType::NoAds, "NoAds"},
        {ShopGroupType::SpecialOffers, "SpecialOffers"},
        {ShopGroupType::DailyOffers, "DailyOffers"},
        {ShopGroupType::RGradeCrates, "RGradeCrates"},
        {ShopGroupType::ExpeditionPacks, "ExpeditionPacks"},
        {ShopGroupType::SupplyCrates, "SupplyCrates"},
        {ShopGroupType::WeeklyOffers, "WeeklyOffers"},
        {ShopGroupType::SoftCurrency, "SoftCurrency"},
        {ShopGroupType::HardCurrency, "HardCurrency"},
        {ShopGroupType::EnhancerPacks, "EnhancerPacks"},
    }};
};

// An aggregate that is filled by position when a purchase is recorded, so the order of the fields
// matters: a new one in the middle would shift the values after it.
struct ShopPurchaseInfo {
    NullableText guid;
    // Kept in the format; nothing uses it.
    NullableText purchaseTime;
    std::int64_t purchaseTimeLong = 0;
    int purchaseCount = 0;
    bool singlePurchase = false;

    static void Describe(engine::Schema<ShopPurchaseInfo>& s);
};

struct ShopLimitedOfferInfo {
    NullableText uniqueId;
    std::int64_t endTime = 0;
    int purchaseCount = 0;

    static void Describe(engine::Schema<ShopLimitedOfferInfo>& s);
};

struct DailyOfferData {
    NullableText key;
    int discount = 0;

    static void Describe(engine::Schema<DailyOfferData>& s);
};

struct DailyOfferEquipmentData : DailyOfferData {
    ItemQuality quality = ItemQuality::Common;

    static void Describe(engine::Schema<DailyOfferEquipmentData>& s);
};

struct AutomatedOffers {
    NullableText identifier;
    std::int64_t lastShownTimeUnix = 0;

    static void Describe(engine::Schema<AutomatedOffers>& s);
};

struct ShopNotificationData {
    ShopGroupType shopGroupType = ShopGroupType::NoAds;
    bool isViewed = false;

    static void Describe(engine::Schema<ShopNotificationData>& s);
};

// Kept twice in the record, once for the hub and once for the expedition, so a refusal in one
// place does not overwrite the state of the other.
struct TripleDamageOfferState {
    bool freeTripleDamageTriggered = false;
    bool tripleDamageRefused = false;

    static void Describe(engine::Schema<TripleDamageOfferState>& s);
};

struct MerchantOfferData {
    NullableText guid;
    NullableText key;
    bool isPurchased = false;

    static void Describe(engine::Schema<MerchantOfferData>& s);
};

struct SandwichOfferData {
    int lastOfferTypeOrderIndex = 0;
    std::int64_t lastOfferInitializationTime = 0;
    std::int64_t lastOfferDuration = 0;
    bool scrollFromBottomToTopShown = false;

    static void Describe(engine::Schema<SandwichOfferData>& s);
};

// The shop, store and offers record; refused by the save service before the server time is
// known.
class ShopSaveData : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<ShopSaveData>& s);

    // Whether a store product paid with money was ever recorded: their ids carry the maker's
    // store prefix.
    bool HasPurchasedForCash() const;

    // None of these saves; each works on this shared record. Identifiers compare exactly.
    ShopPurchaseInfo* FindPurchase(std::string_view identifier);
    // Null when no offer has the identifier. The pointer leads into limitedOffers, so it must be
    // looked up again after an offer is added or removed.
    ShopLimitedOfferInfo* FindLimitedOffer(std::string_view identifier);
    // A listed offer keeps its end time.
    void AddLimitedOffer(const std::string& identifier, std::int64_t endTime);
    void RemoveLimitedOffer(std::string_view identifier);
    // A store product: a non-consumable one already recorded is left as it is.
    void AddProductPurchase(const std::string& identifier, std::int64_t time, int count,
                            bool nonConsumable);
    // A soft-shop purchase: counted again whatever its flag.
    void AddSoftPurchase(const std::string& identifier, std::int64_t time, int count,
                         bool singlePurchase);
    // Keeps the entry with a count of 0.
    void ResetPurchaseCount(std::string_view identifier);
    bool TripleDamagePurchased() const { return tripleDamagePurchased; }
    bool ScavengerBoostPurchased() const { return scavengerBoostPurchased; }
    // One refusal, in the hub or on an expedition, is enough; the other state may still be
    // untouched.
    bool TripleDamageAnyRefused() const {
        return hubTripleDamageOffer.tripleDamageRefused ||
               expeditionTripleDamageOffer.tripleDamageRefused;
    }

    // Store products and soft-shop purchases share this list and are found by guid alone, so an
    // identifier used for both would be counted in one entry.
    std::vector<ShopPurchaseInfo> purchases;
    std::vector<ShopLimitedOfferInfo> limitedOffers;
    std::vector<DailyOfferData> dailyMaterials;
    std::vector<DailyOfferEquipmentData> dailyEquipment;
    std::vector<AutomatedOffers> automatedOffers;
    std::vector<ShopNotificationData> shopNotifications;
    int opensLeftUntilPowerfulBetterCrate = 0;
    int opensLeftUntilPowerfulBestCrate = 0;
    int opensLeftUntilRPowerfulBestCrate = 0;
    int openedBetterCrateCount = 0;
    std::int64_t lastDailyShopResetTime = 0;
    std::int64_t lastWeeklyShopResetTime = 0;
    // The purchase flags are separate from the purchases list: no method of this class sets them,
    // so recording a purchase does not turn one on.
    bool noAdsPurchased = false;
    std::int64_t premiumNoAdsUnixEnd = 0;
    bool scavengerBoostPurchased = false;
    bool tripleDamagePurchased = false;
    bool tripleDamageStarted = false;
    TripleDamageOfferState hubTripleDamageOffer;
    TripleDamageOfferState expeditionTripleDamageOffer;
    bool increasedLootPurchased = false;
    std::int64_t merchantLastRefreshUnix = 0;
    int merchantCurrentVersion = 0;
    bool merchantIsNew = false;
    std::vector<MerchantOfferData> merchantOfferData;
    SandwichOfferData sandwichOfferData;
};

}  // namespace game
