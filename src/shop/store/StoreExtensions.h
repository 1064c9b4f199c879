/*
 * Declares yes-or-no tests for product and offer families, along with the name parts they look
 * for.
 */
#pragma once

#include "config/remote/OfferTypeId.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// Families of products and offers, told by their names.
namespace StoreExtensions {

// These parts must match the enum names exactly, including case. Renaming an enumerator can move
// it out of its family without a compile error.
inline constexpr const char* COMBAT_POWER_PRODUCT_TYPE_ID = "CombatPower";
inline constexpr const char* SKINS_BATTLEPASS_PRODUCT_TYPE_ID = "SkinsBattlepass";
inline constexpr const char* GEMS_PRODUCT_TYPE_ID = "Gems";
inline constexpr const char* PIGGY_BANK_PRODUCT_TYPE_ID = "PiggyBank";
inline constexpr const char* SANDWICH_TYPE_ID = "Sandwich";

bool IsCombatPowerProduct(StoreProductTypeId type);
bool IsSkinsBattlepassProduct(StoreProductTypeId type);
bool IsGemsProduct(StoreProductTypeId type);
bool IsPiggyBank(StoreProductTypeId type);
bool IsSandwichStoreProduct(StoreProductTypeId type);
// Uses the same name part as the product test, applied to offer types.
bool IsSandwichOffer(OfferTypeId type);

}  // namespace StoreExtensions
}  // namespace game
