/*
 * Tells which family a product or offer belongs to by searching the text of its enum value for a
 * fixed part.
 */
#include "shop/store/StoreExtensions.h"

#include <string>

#include "config/records/OfferConfig.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"

namespace game::StoreExtensions {
namespace {

// A template so that products and offers share one test. The part may stand anywhere in the name
// and its case must match, so SandwichCharmsV2_14 counts as a "Sandwich" product.
template <typename E>
bool NameHas(E type, const char* part) {
    return EnumText(type).find(part) != std::string::npos;
}

}  // namespace

bool IsCombatPowerProduct(StoreProductTypeId type) {
    return NameHas(type, COMBAT_POWER_PRODUCT_TYPE_ID);
}
bool IsSkinsBattlepassProduct(StoreProductTypeId type) {
    return NameHas(type, SKINS_BATTLEPASS_PRODUCT_TYPE_ID);
}
bool IsGemsProduct(StoreProductTypeId type) {
    return NameHas(type, GEMS_PRODUCT_TYPE_ID);
}
bool IsPiggyBank(StoreProductTypeId type) {
    return NameHas(type, PIGGY_BANK_PRODUCT_TYPE_ID);
}
bool IsSandwichStoreProduct(StoreProductTypeId type) {
    return NameHas(type, SANDWICH_TYPE_ID);
}
bool IsSandwichOffer(OfferTypeId type) {
    return NameHas(type, SANDWICH_TYPE_ID);
}

}  // namespace game::StoreExtensions
