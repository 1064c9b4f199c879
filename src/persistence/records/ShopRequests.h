#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/CrateType.h"
#include "config/records/ResourcePack.h"
#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"

namespace game {

// The plain records the soft shop, its crates and the weekly and sandwich offers pass around
// beside the shop record.

// A soft-shop purchase request, built from a shop button's purchase data.
struct ShopPurchase {
    PaymentTypeId typeId = PaymentTypeId::SoftCurrency;
    int rewardAmount = 0;
    // The cost.
    int amount = 0;
    // The rewarded-ad placement of an ad payment.
    std::string stringValue;
    std::string source;
};

// What a shop button sells: its record id, how it is paid and what it gives.
struct PurchaseData {
    // The id of the purchase in the shop record, such as "daily_gems".
    std::string purchaseGuid;
    // Added to the record's count by each purchase.
    int purchaseRegisterCount = 1;
    PaymentTypeId paymentTypeId = PaymentTypeId::Free;
    int costAmount = 0;
    int rewardAmount = 0;
    // An ad payment's placement (the daily material offer keeps its material key here).
    std::string iapBundle;
    // Empty: the payment kind's own.
    std::string source;
    bool singlePurchase = false;

    ShopPurchase GetShopPurchase() const {
        return {paymentTypeId, rewardAmount, costAmount, iapBundle, source};
    }
};

struct CratePurchaseData {
    CrateType crateType = CrateType::Simple;
    // The analytics resource kind.
    std::string resourceType;
    // Crates opened at once.
    int count = 1;
    // The resource that pays for the crate.
    std::string keyPrice;
    // The purchase that paid for it; none for a crate granted as a reward.
    std::optional<PurchaseData> shopData;
    ChallengeTrigger challengeTrigger{};
};

enum class OfferVisibilityRule : int {
    None = 0,
    AlwaysHidden = 1,
    WhenGreaterEquipmentPurchased = 2
};

// A weekly offer card: a product with what it adds.
struct WeeklyOfferData {
    std::string name;
    std::string identifier;
    StoreProductKind productType = StoreProductKind::Consumable;
    float debugPrice = 0.0F;
    int increasedValue = 0;
    std::vector<ResourcePack> rewardResources;
    ItemQuality randomEquipmentQuality = ItemQuality::Common;
    int randomEquipmentAmount = 0;
    // Catalog addresses of the art.
    std::string background;
    std::string leftWingColor;
    std::string rightWingColor;
    OfferVisibilityRule offerVisibilityRule = OfferVisibilityRule::None;
};

}  // namespace game
