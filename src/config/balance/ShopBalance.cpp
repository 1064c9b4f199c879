/*
 * Computes the soft-currency rewards of the three shop tiers, looks up item pack overrides and
 * registers the shop's settings with the schema. Tier one grows linearly with the expedition
 * count, and the two higher tiers multiply its result, so a change to the base amount or the step
 * moves all three. Products are formed in 64 bits and brought back to int by saturation.
 */
#include "config/balance/ShopBalance.h"

#include <cstdint>

#include "config/balance/BalanceMath.h"
#include "engine/schema/MemberField.h"

namespace game {

// Scans itemPackOverrides from the front, so among rows with the same identifier the earliest
// wins. The result refers to a row of that vector: adding or removing overrides can leave it
// dangling, so don't keep it across changes.
const ItemPackArrayOverride* ShopBalance::GetOverridePack(std::string_view identifier) const {
    return balance::FindFirst(
        itemPackOverrides, identifier,
        [](const ItemPackArrayOverride& row) -> std::string_view { return row.identifier; });
}

// With the defaults, 10 expeditions give 2000 + 10 * 50 = 2500, and 0 expeditions give the base of
// 2000. There is no lower bound at zero: a count of -50 would give -500.
int ShopBalance::CalculateTierOneSoftReward(int expeditionCount) const {
    return balance::SaturateToInt(baseSoftCurrencyAmount +
                                  static_cast<std::int64_t>(expeditionCount) *
                                      increaseSoftCurrencyPerExpedition);
}

// Three times tier one by default, so 10 expeditions give 3 * 2500 = 7500. Tier one arrives
// already saturated to int, which keeps this product of two ints within 64 bits.
int ShopBalance::CalculateTierTwoSoftReward(int expeditionCount) const {
    return balance::SaturateToInt(static_cast<std::int64_t>(secondTierSoftCurrencyMultiplier) *
                                  CalculateTierOneSoftReward(expeditionCount));
}

// Works as tier two does, but from tier one directly and not from the tier two result: 12 * 2500 =
// 30000 for 10 expeditions. Changing the second multiplier leaves this tier alone.
int ShopBalance::CalculateTierThreeSoftReward(int expeditionCount) const {
    return balance::SaturateToInt(static_cast<std::int64_t>(thirdTierSoftCurrencyMultiplier) *
                                  CalculateTierOneSoftReward(expeditionCount));
}

void ShopBalance::Describe(engine::Schema<ShopBalance>& schema) {
    CONFIG_MEMBER(schema, ShopBalance, toolLevelToShowProgressOffer);
    CONFIG_MEMBER(schema, ShopBalance, weeklyPurchaseCount);
    CONFIG_MEMBER(schema, ShopBalance, dailyResourcePurchaseCount);
    CONFIG_MEMBER(schema, ShopBalance, fadeInDelayForOfferPurchaseButton);
    CONFIG_MEMBER(schema, ShopBalance, crateWeaponWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateUltimateWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateChestWeight);
    CONFIG_MEMBER(schema, ShopBalance, cratePantsWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateGlovesWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateBootsWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateWeaponRWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateUltimateRWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateChestRWeight);
    CONFIG_MEMBER(schema, ShopBalance, cratePantsRWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateGlovesRWeight);
    CONFIG_MEMBER(schema, ShopBalance, crateBootsRWeight);
    CONFIG_MEMBER(schema, ShopBalance, simpleCratePrice);
    CONFIG_MEMBER(schema, ShopBalance, simpleCrateRewardDayReset);
    CONFIG_MEMBER(schema, ShopBalance, simpleCrateCommonWeight);
    CONFIG_MEMBER(schema, ShopBalance, simpleCrateFineWeight);
    CONFIG_MEMBER(schema, ShopBalance, betterCrateRewardDayReset);
    CONFIG_MEMBER(schema, ShopBalance, betterCrateFineWeight);
    CONFIG_MEMBER(schema, ShopBalance, betterCrateGreatWeight);
    CONFIG_MEMBER(schema, ShopBalance, betterCratePowerfulWeight);
    CONFIG_MEMBER(schema, ShopBalance, betterCrateRPowerfulWeight);
    CONFIG_MEMBER(schema, ShopBalance, timesToOpenForNewPlayersBetterCrateToGetPowerful);
    CONFIG_MEMBER(schema, ShopBalance, timesToOpenBetterCrateToGetPowerful);
    CONFIG_MEMBER(schema, ShopBalance, bestCrateSinglePrice);
    CONFIG_MEMBER(schema, ShopBalance, bestCrateTenPrice);
    CONFIG_MEMBER(schema, ShopBalance, bestCrateFineWeight);
    CONFIG_MEMBER(schema, ShopBalance, bestCrateGreatWeight);
    CONFIG_MEMBER(schema, ShopBalance, bestCratePowerfulWeight);
    CONFIG_MEMBER(schema, ShopBalance, bestCrateRPowerfulWeight);
    CONFIG_MEMBER(schema, ShopBalance, timesToOpenBestCrateToGetPowerful);
    CONFIG_MEMBER(schema, ShopBalance, timesToOpenBestCrateToGetRPowerful);
    CONFIG_MEMBER(schema, ShopBalance, dailyGemRewardCount);
    CONFIG_MEMBER(schema, ShopBalance, dailyRewardsForGems);
    CONFIG_MEMBER(schema, ShopBalance, fullDailyMaterialCost);
    CONFIG_MEMBER(schema, ShopBalance, fullDailyFineEquipmentCost);
    CONFIG_MEMBER(schema, ShopBalance, dailyGreatCostMultiplier);
    CONFIG_MEMBER(schema, ShopBalance, dailyEquipmentFineWeight);
    CONFIG_MEMBER(schema, ShopBalance, dailyEquipmentGreatWeight);
    CONFIG_MEMBER(schema, ShopBalance, dailyEquipmentCount);
    CONFIG_MEMBER(schema, ShopBalance, leastOwnedEquipmentMaterialDiscount);
    CONFIG_MEMBER(schema, ShopBalance, baseSoftCurrencyAmount);
    CONFIG_MEMBER(schema, ShopBalance, increaseSoftCurrencyPerExpedition);
    CONFIG_MEMBER(schema, ShopBalance, secondTierSoftCurrencyMultiplier);
    CONFIG_MEMBER(schema, ShopBalance, thirdTierSoftCurrencyMultiplier);
    CONFIG_MEMBER(schema, ShopBalance, secondTierSoftCurrencyCost);
    CONFIG_MEMBER(schema, ShopBalance, thirdTierSoftCurrencyCost);
    CONFIG_MEMBER(schema, ShopBalance, expeditionPackValueMultiplier);
    // The two vectors come last, as in the class. hardCurrencyRewards has defaults of its own,
    // while itemPackOverrides starts empty, so GetOverridePack finds nothing until rows are added.
    CONFIG_MEMBER(schema, ShopBalance, hardCurrencyRewards);
    CONFIG_MEMBER(schema, ShopBalance, itemPackOverrides);
}

}  // namespace game
