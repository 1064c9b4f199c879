/*
 * Checks that the shop's coin rewards grow with the number of expeditions, and that lookups in the
 * shop and trinket tables give the first matching row. A lookup that finds nothing returns null,
 * so callers must test the pointer before using it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/balance/ShopBalance.h"
#include "config/balance/TrinketsBalance.h"

namespace game {
namespace {

TEST(ShopBalance, CoinTiersGrowWithExpeditions) {
    struct Case {
        int expeditions;
        int tierOne;
        int tierTwo;
        int tierThree;
    };
    // Ten expeditions add a quarter: 2000 becomes 2500. Tier two is 3 times and tier three 12
    // times tier one, so each tier has to be held at the largest int by itself.
    const std::vector<Case> cases{
        {0, 2000, 6000, 24000},
        {10, 2500, 7500, 30000},
        {2000000000, 2147483647, 2147483647, 2147483647},  // saturates
    };
    const ShopBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expeditions);
        EXPECT_EQ(balance.CalculateTierOneSoftReward(c.expeditions), c.tierOne);
        EXPECT_EQ(balance.CalculateTierTwoSoftReward(c.expeditions), c.tierTwo);
        EXPECT_EQ(balance.CalculateTierThreeSoftReward(c.expeditions), c.tierThree);
    }
}

TEST(ShopBalance, OverridePackIsTheFirstExactMatch) {
    ShopBalance balance;
    EXPECT_EQ(balance.GetOverridePack("offer_a"), nullptr);
    // "offer_a" is listed twice, and the row with duration 100 hides the later one with 300. The
    // match is case-sensitive.
    balance.itemPackOverrides = {
        {"offer_a", {}, 100, -1}, {"offer_b", {}, 200, -1}, {"offer_a", {}, 300, -1}};
    ASSERT_NE(balance.GetOverridePack("offer_a"), nullptr);
    EXPECT_EQ(balance.GetOverridePack("offer_a")->duration, 100);
    EXPECT_EQ(balance.GetOverridePack("offer_b")->duration, 200);
    EXPECT_EQ(balance.GetOverridePack("OFFER_A"), nullptr);
}

TEST(TrinketsBalance, LookupsByRarityAndLevel) {
    const TrinketsBalance balance;
    // 27 is cast in as a rarity that has no row; it must give null just as None does.
    for (const auto rarity : {TrinketsRarity::None, static_cast<TrinketsRarity>(27)}) {
        SCOPED_TRACE(static_cast<int>(rarity));
        EXPECT_EQ(balance.GetTrinketCost(rarity), nullptr);
        EXPECT_EQ(balance.GetTrinketBonus(rarity), nullptr);
    }
    // Charm levels count from 1, and 20 is the last with a row, so both neighbours of the range
    // give null.
    for (const int level : {0, 21, -1}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(balance.GetCharmCost(level), nullptr);
        EXPECT_EQ(balance.GetCharmBonus(level), nullptr);
    }
    const TrinketCost* blue3 = balance.GetTrinketCost(TrinketsRarity::Blue_3);
    ASSERT_NE(blue3, nullptr);
    EXPECT_EQ(blue3->cost_01, 0);
    EXPECT_EQ(blue3->cost_02, 0);
    EXPECT_EQ(blue3->cost_03, 20);
    EXPECT_EQ(balance.GetTrinketBonus(TrinketsRarity::Gold_T2_3)->healthBonus, 16300);
    // Ties maxCharmLevel to the table: raising it without adding a cost row fails here.
    ASSERT_NE(balance.GetCharmCost(balance.maxCharmLevel), nullptr);
    EXPECT_EQ(balance.GetCharmCost(20)->cost_02, 860);
    EXPECT_FLOAT_EQ(balance.GetCharmBonus(7)->itemFindBonus, 70.0f);
}

TEST(TrinketsBalance, TheFirstRowOfARarityWins) {
    TrinketsBalance balance;
    // The new row lands behind the default one for the same rarity, so reading 65000 and not 1
    // shows that the earlier row is used.
    balance.trinketCosts.push_back({TrinketsRarity::Gold_T2_3, 1, 1, 1});
    const TrinketCost* row = balance.GetTrinketCost(TrinketsRarity::Gold_T2_3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cost_01, 65000);
    EXPECT_EQ(row->cost_02, 650);
    EXPECT_EQ(row->cost_03, 750);
}

}  // namespace
}  // namespace game
