/*
 * Registers the merchant's data in three nested levels: the assortment asset holds slots, and each
 * slot holds its candidate offers. Offers and slots are plain values inside the asset, so only the
 * two asset classes register a base. The sell list is a separate asset of resource references.
 */
#include "config/records/MerchantConfigs.h"

namespace game {

void MerchantOffer::Describe(engine::Schema<MerchantOffer>& s) {
    s.Field("guid", &MerchantOffer::guid);
    s.Field("paymentTypeId", &MerchantOffer::paymentTypeId);
    // Has a meaning only for offers paid by a rewarded ad, as HasIdentifier tells.
    s.Field("identifier", &MerchantOffer::identifier);
    s.Field("itemType", &MerchantOffer::itemType);
    s.Field("specificEquipments", &MerchantOffer::specificEquipments);
    s.Field("tier", &MerchantOffer::tier);
    s.Field("quality", &MerchantOffer::quality);
    s.Field("price", &MerchantOffer::price);
    s.Field("amount", &MerchantOffer::amount);
    s.Field("discount", &MerchantOffer::discount);
    s.Field("productTypeId", &MerchantOffer::productTypeId);
}

void MerchantOffers::Describe(engine::Schema<MerchantOffers>& s) {
    s.Field("widgetQuality", &MerchantOffers::widgetQuality);
    s.Field("possibleOffers", &MerchantOffers::possibleOffers);
}

void MerchantItemsConfig::Describe(engine::Schema<MerchantItemsConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("offers", &MerchantItemsConfig::offers);
}

void MerchantSellResourcesConfig::Describe(engine::Schema<MerchantSellResourcesConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("sellList", &MerchantSellResourcesConfig::sellList);
}

}  // namespace game
