#include "config/records/StoreProductConfig.h"

namespace game {

void SandwichStoreProductSetup::Describe(engine::Schema<SandwichStoreProductSetup>& s) {
    s.Field("rarityTypeId", &SandwichStoreProductSetup::rarityTypeId);
}

void StoreProductConfig::Describe(engine::Schema<StoreProductConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("type", &StoreProductConfig::type);
    s.Field("paymentTypeId", &StoreProductConfig::paymentTypeId);
    s.Field("identifier", &StoreProductConfig::identifier);
    s.Field("debugPrice", &StoreProductConfig::debugPrice);
    s.Field("price", &StoreProductConfig::price);
    s.Field("productType", &StoreProductConfig::productType);
    s.Field("isDiscounted", &StoreProductConfig::isDiscounted);
    s.Field("value", &StoreProductConfig::value);
    s.Field("discount", &StoreProductConfig::discount);
    s.Field("sandwichStoreProductSetup", &StoreProductConfig::sandwichStoreProductSetup);
    s.Field("rewardPacks", &StoreProductConfig::rewardPacks);
}

}  // namespace game
