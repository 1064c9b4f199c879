#pragma once

#include <string>
#include <vector>

#include "config/records/RewardPack.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// How a product or a shop button is paid; the store takes Free and Cash, the soft shop the rest.
enum class PaymentTypeId : int {
    Free = 0,
    RewardAd = 1,
    SoftCurrency = 2,
    HardCurrency = 3,
    Cash = 4,
    SilverKey = 5,
    GoldKey = 6,
    PlatinumKey = 7,
    Battlepass = 8,
    RewardAdVip = 9,
};

// A non-consumable product is recorded once, whatever number of times it is bought.
enum class StoreProductKind : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class SandwichOfferElementRarityTypeId : int {
    Unknown = 0,
    Green = 1,
    Blue = 2,
    Purple = 3,
    Red = 4,
    Yellow = 5,
};

struct SandwichStoreProductSetup {
    SandwichOfferElementRarityTypeId rarityTypeId = SandwichOfferElementRarityTypeId::Unknown;

    static void Describe(engine::Schema<SandwichStoreProductSetup>& s);
};

// One store product. `name` is the localization key of its title.
class StoreProductConfig : public engine::NamedAsset {
public:
    StoreProductTypeId type{};
    PaymentTypeId paymentTypeId = PaymentTypeId::Cash;
    // The store's identifier: "com.dunmarrow.game." and the item's name. A free product's is
    // replaced by "<Type>_free" at its first grant.
    std::string identifier;
    // The price shown when the store has none.
    float debugPrice = 0.0F;
    int price = 0;
    StoreProductKind productType = StoreProductKind::Consumable;
    bool isDiscounted = false;
    float value = 0.0F;
    float discount = 0.0F;
    SandwichStoreProductSetup sandwichStoreProductSetup;
    std::vector<RewardPack> rewardPacks;

    static void Describe(engine::Schema<StoreProductConfig>& s);
};

}  // namespace game
