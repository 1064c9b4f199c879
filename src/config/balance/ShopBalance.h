/*
 * Declares the shop's tunable numbers with their defaults and the methods that derive rewards from
 * them. The tier methods read the soft-currency members at each call, so changed settings take
 * effect at once and nothing has to be recalculated.
 */
#pragma once

#include <string_view>
#include <vector>

#include "config/balance/ItemPackArrayOverride.h"
#include "engine/schema/Schema.h"

namespace game {

// Tunable numbers of the shop, crates and offers, with the coin-tier rewards.
class ShopBalance {
public:
    int toolLevelToShowProgressOffer = 14;
    int weeklyPurchaseCount = 2;
    int dailyResourcePurchaseCount = 3;
    float fadeInDelayForOfferPurchaseButton = 1.0f;
    // These six weights add up to 2200, so the weapon's 600 is a share of about 27 percent.
    int crateWeaponWeight = 600;
    int crateUltimateWeight = 400;
    int crateChestWeight = 300;
    int cratePantsWeight = 300;
    int crateGlovesWeight = 300;
    int crateBootsWeight = 300;
    // A separate set with its own total of 1700; the same number means a different share here than
    // in the set above.
    int crateWeaponRWeight = 300;
    int crateUltimateRWeight = 200;
    int crateChestRWeight = 300;
    int cratePantsRWeight = 300;
    int crateGlovesRWeight = 300;
    int crateBootsRWeight = 300;
    int simpleCratePrice = 80;
    int simpleCrateRewardDayReset = 1;
    // The two weights add up to 1000, so 330 stands for 33 percent.
    int simpleCrateCommonWeight = 670;
    int simpleCrateFineWeight = 330;
    int betterCrateRewardDayReset = 7;
    // These four also add up to 1000: 45 is 4.5 percent and 5 is 0.5 percent. Raising one without
    // lowering another shrinks the share of the rest.
    int betterCrateFineWeight = 650;
    int betterCrateGreatWeight = 300;
    int betterCratePowerfulWeight = 45;
    int betterCrateRPowerfulWeight = 5;
    int timesToOpenForNewPlayersBetterCrateToGetPowerful = 5;
    int timesToOpenBetterCrateToGetPowerful = 10;
    int bestCrateSinglePrice = 300;
    // Nine times the single price of 300.
    int bestCrateTenPrice = 2700;
    // Again a total of 1000, with 4 percent for 40 and 2 percent for 20.
    int bestCrateFineWeight = 640;
    int bestCrateGreatWeight = 300;
    int bestCratePowerfulWeight = 40;
    int bestCrateRPowerfulWeight = 20;
    int timesToOpenBestCrateToGetPowerful = 10;
    int timesToOpenBestCrateToGetRPowerful = 50;
    int dailyGemRewardCount = 20;
    int dailyRewardsForGems = 2;
    int fullDailyMaterialCost = 10000;
    int fullDailyFineEquipmentCost = 120;
    int dailyGreatCostMultiplier = 3;
    // This pair adds up to 100, unlike the crate weights.
    int dailyEquipmentFineWeight = 80;
    int dailyEquipmentGreatWeight = 20;
    int dailyEquipmentCount = 5;
    int leastOwnedEquipmentMaterialDiscount = 60;
    int baseSoftCurrencyAmount = 2000;
    int increaseSoftCurrencyPerExpedition = 50;
    int secondTierSoftCurrencyMultiplier = 3;
    int thirdTierSoftCurrencyMultiplier = 12;
    // Per multiple of the tier one reward this is 90 / 3 = 30, against 288 / 12 = 24 for the third
    // tier.
    int secondTierSoftCurrencyCost = 90;
    int thirdTierSoftCurrencyCost = 288;
    int expeditionPackValueMultiplier = 6;
    std::vector<int> hardCurrencyRewards{80, 500, 1200, 2500, 6500, 14000};
    std::vector<ItemPackArrayOverride> itemPackOverrides;

    // The first override with exactly this identifier; null when there is none.
    const ItemPackArrayOverride* GetOverridePack(std::string_view identifier) const;

    int CalculateTierOneSoftReward(int expeditionCount) const;
    int CalculateTierTwoSoftReward(int expeditionCount) const;
    int CalculateTierThreeSoftReward(int expeditionCount) const;

    static void Describe(engine::Schema<ShopBalance>& schema);
};

}  // namespace game
