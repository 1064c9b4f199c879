/*
 * Pins the bonus and drop formulas of BonusBalance and ExpeditionBalance to worked values, using
 * their default figures. Both turn item find into a weight for each quality, and a quality's
 * percentage is its weight's share of the sum. BonusBalance also takes an encounter flag; with it
 * set, an item find of 100 leads to the same 10100, 2736 and 198 that ExpeditionBalance gives, so
 * the two need to change together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/balance/BonusBalance.h"
#include "config/balance/ExpeditionBalance.h"

namespace game {
namespace {

TEST(BonusBalance, FormulasAtTheSampleValues) {
    const BonusBalance balance;
    EXPECT_FLOAT_EQ(balance.GetDamageReductionMultiplier(0), 1.0f);
    // The reduction is n / (n + 1000), here a third. For the huge value below that would come
    // close to 1, but the multiplier stops at 0.5.
    EXPECT_NEAR(balance.GetDamageReductionMultiplier(500), 1.0f - 500.0f / 1500.0f, 1e-6f);
    EXPECT_NEAR(balance.GetDamageReductionMultiplier(1000000000), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(balance.GetCritChance(0), 0.02f);
    EXPECT_FLOAT_EQ(balance.GetPerkDropChance(0), 1.5f);
    EXPECT_FLOAT_EQ(balance.GetZombieKillReward(0), 45.0f);
    EXPECT_FLOAT_EQ(balance.GetZombieKillReward(500), 90.0f);
    EXPECT_EQ(balance.GetExpeditionItemFind(7), 70);
}

TEST(BonusBalance, QualityWeightsAndShares) {
    struct Case {
        ItemQuality quality;
        int itemFind;
        bool isEncounter;
        float weight;
        float percentage;
    };
    // Without an encounter and with no item find, Common takes the whole share. In an encounter
    // Fine has 2536 of 12684, or 19.99 percent. Legendary keeps a weight of 0 even at an item find
    // of 500.
    const std::vector<Case> cases{
        {ItemQuality::Common, 0, false, 10000.0f, 100.0f},
        {ItemQuality::Fine, 0, false, 0.0f, 0.0f},
        {ItemQuality::Great, 80, false, 10.0f, 0.095230f},  // of 10370.83 + 120 + 10
        {ItemQuality::Fine, 0, true, 2536.0f, 19.993693f},  // of 10000 + 2536 + 148
        {ItemQuality::Great, 0, true, 148.0f, 1.166824f},
        {ItemQuality::Great, 100, true, 198.0f, 1.519104f},  // of 10100 + 2736 + 198
        {ItemQuality::Legendary, 500, true, 0.0f, 0.0f},
        {ItemQuality::Epic, 0, false, 0.0f, 0.0f},
    };
    const BonusBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.quality) << " at " << c.itemFind
                                        << (c.isEncounter ? " encounter" : ""));
        const QualityDropData data = balance.GetQualityData(c.quality, c.itemFind, c.isEncounter);
        EXPECT_NEAR(data.weight, c.weight, 1e-3f);
        EXPECT_NEAR(data.percentage, c.percentage, 1e-4f);
    }
}

TEST(ExpeditionBalance, CoinDropAndQualityWeights) {
    // The drop is 2500 plus 5 for each point of item find: 250 adds 1250 and gives 3750.
    const std::vector<std::pair<float, int>> coins{{250.0f, 3750}, {0.0f, 2500}, {100.0f, 3000}};
    const ExpeditionBalance balance;
    for (const auto& [itemFind, drop] : coins) {
        SCOPED_TRACE(itemFind);
        EXPECT_EQ(balance.GetCoinDrop(itemFind), drop);
    }
    EXPECT_FLOAT_EQ(balance.GetCommonWeight(100.0f), 10100.0f);
    EXPECT_FLOAT_EQ(balance.GetFineWeight(100.0f), 2736.0f);
    EXPECT_FLOAT_EQ(balance.GetGreatWeight(100.0f), 198.0f);
    EXPECT_FLOAT_EQ(balance.GetQualityData(ItemQuality::Common, 0.0f).weight, 10000.0f);
    EXPECT_FLOAT_EQ(balance.GetQualityData(ItemQuality::Powerful, 0.0f).percentage, 0.0f);
}

}  // namespace
}  // namespace game
