#pragma once

#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ItemType.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/ResourceTier.h"
#include "config/records/StoreProductConfig.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// One candidate of a merchant slot, as authored.
struct MerchantOffer {
    std::string guid;  // unique within its slot; the save refers to it
    PaymentTypeId paymentTypeId = PaymentTypeId::HardCurrency;
    std::string identifier;
    ItemType itemType = ItemType::Resource;
    std::vector<engine::AssetRef<EquipmentConfig>> specificEquipments;
    ResourceTier tier = ResourceTier::Tier1;
    QualityGrade quality;
    float price = 0.0F;
    int amount = 0;
    float discount = 0.0F;  // percent
    StoreProductTypeId productTypeId{};

    bool HasIdentifier() const { return paymentTypeId == PaymentTypeId::RewardAd; }

    static void Describe(engine::Schema<MerchantOffer>& s);
};

// One slot of the merchant's assortment: each renewal picks one candidate.
struct MerchantOffers {
    ItemQuality widgetQuality = ItemQuality::Fine;
    std::vector<MerchantOffer> possibleOffers;

    static void Describe(engine::Schema<MerchantOffers>& s);
};

// The merchant's slots, in display order.
class MerchantItemsConfig : public engine::NamedAsset {
public:
    std::vector<MerchantOffers> offers;

    static void Describe(engine::Schema<MerchantItemsConfig>& s);
};

// The resources the merchant buys, in display order.
class MerchantSellResourcesConfig : public engine::NamedAsset {
public:
    std::vector<engine::AssetRef<ResourceConfig>> sellList;

    static void Describe(engine::Schema<MerchantSellResourcesConfig>& s);
};

}  // namespace game
