/*
 * Tests the arithmetic behind the scavengers' coins, scrap, resources and item find. The first
 * group calls the formulas directly with a balance of its own, at ordinary values and at the
 * edges. The second goes through the calculator, which feeds the same formulas from the rig's
 * balance, zones and save record. The amounts agree between the two: a coin base of 1350 becomes a
 * reward of 2700.
 */
#include <gtest/gtest.h>

#include "config/balance/ScavengersBalance.h"
#include "hub/scavengers/ScavengersFormulas.h"
#include "tests/hub/scavengers/ScavengersRig.h"

namespace scavengers_test {
namespace {

namespace F = ScavengersFormulas;

struct IdleCase {
    int seconds;
    int coins;
    int scrap;
};

// Default balance, item find 100: M 1350, 192 coins per whole hour (7 h cap), a scrap piece
// every 45 minutes up to 8.
TEST(ScavengersFormulas, IdleLootSteps) {
    const ScavengersBalance balance;
    const int coinBase = F::CoinBase(balance, 100);
    ASSERT_EQ(coinBase, 1350);
    const IdleCase cases[] = {
        {-7200, 0, 0},    {0, 0, 0},        {3599, 0, 1},     {2699, 0, 0},
        {2700, 0, 1},     {3600, 192, 1},   {5400, 192, 2},   {12600, 576, 4},
        {21600, 1152, 8}, {25200, 1344, 8}, {90000, 1344, 8}, {INT32_MAX, 1344, 8},
    };
    for (const IdleCase& c : cases) {
        EXPECT_EQ(F::IdleCoins(balance, coinBase, c.seconds), c.coins) << c.seconds << " s";
        EXPECT_EQ(F::IdleScrap(balance, c.seconds), c.scrap) << c.seconds << " s";
    }
}

struct ResourceCase {
    const char* key;
    bool focused;
    int amount;
};

TEST(ScavengersFormulas, ResourceAmountsByWeight) {
    ScavengersBalance balance;
    // A weight of 1 would turn 28 Wood into 5250.
    balance.resourceWeights.emplace_back("Wood", 1.0F);  // a later duplicate never wins
    const int power = F::ResourcePower(balance, 100);
    ASSERT_EQ(power, 5250);
    // Amounts are cut down to whole numbers: 5250 / 1200 is 4.375, so 4, and 8 with the focus. A
    // key without a weight gives 0, focused or not.
    const ResourceCase cases[] = {
        {"Wood", false, 28},  {"Wood", true, 56},       {"Leather", false, 4},
        {"Leather", true, 8}, {"Unweighted", false, 0}, {"Unweighted", true, 0},
    };
    for (const ResourceCase& c : cases) {
        EXPECT_EQ(F::ResourceAmount(balance, power, c.key, c.focused), c.amount)
            << c.key << (c.focused ? " focused" : "");
    }
}

TEST(ScavengersFormulas, EdgeBalancesGiveNoNegativeOrUndefinedResult) {
    ScavengersBalance balance;
    EXPECT_EQ(F::CoinBase(balance, 0), 1125);
    // No logarithm below 1: the power base alone.
    EXPECT_EQ(F::ResourcePower(balance, 0), 750);
    EXPECT_EQ(F::ResourcePower(balance, -50), 750);

    balance.secondaryCoinCoef = 0;
    EXPECT_EQ(F::CoinBase(balance, 100), 0);
    // Back to a usable divisor, as a zero here would hide the overflow that the next lines
    // provoke.
    balance.secondaryCoinCoef = 1;
    balance.mainCoinCoef = INT32_MAX;
    EXPECT_EQ(F::CoinBase(balance, 100), INT32_MAX) << "saturates";

    // Zero and negative weights must not be divided by. The tiny one gives about 5.25e33, far
    // beyond an int, and converting such a float directly would be undefined behaviour, so the
    // result has to be clamped.
    balance.resourceWeights = {{"Zero", 0.0F}, {"Negative", -5.0F}, {"Tiny", 1e-30F}};
    EXPECT_EQ(F::ResourceAmount(balance, 5250, "Zero", false), 0);
    EXPECT_EQ(F::ResourceAmount(balance, 5250, "Negative", true), 0);
    EXPECT_EQ(F::ResourceAmount(balance, 5250, "Tiny", false), INT32_MAX);

    balance.maxIdleExplorationTimeInSeconds = 1800;  // under an hour: no whole-hour steps
    balance.maxIdleScrapReward = 0;
    EXPECT_EQ(F::IdleCoins(balance, 1350, 90000), 0);
    EXPECT_EQ(F::IdleScrap(balance, 90000), 0);
}

TEST(ScavengersCalculator, TotalItemFindAddsExpeditionLevelsAndCompletedScavengerLevels) {
    ScavengersRig rig;
    EXPECT_EQ(rig.calculator.CalculateTotalItemFind(), 100);
    EXPECT_EQ(rig.calculator.CalculateCoinsReward(), 2700);
    EXPECT_EQ(rig.calculator.CalculateResourceRewardAmount("Wood", true), 56);
    EXPECT_EQ(rig.calculator.CalculateIdleCoinsLootPerHour(), 192);
    EXPECT_EQ(rig.calculator.CalculateGasRequirement(), 10);

    // 100 from the start, 3 * 10 from the expedition levels and 10 from the one completed
    // scavenger level make 140. With the index past the end, the configured levels are summed and
    // the rest add nothing.
    rig.zones.completedLevels = 3;  // 10 item find each
    rig.Record()->currentLevelIndex = 1;
    EXPECT_EQ(rig.calculator.GetScavengersUpgradeItemFind(), 10);
    EXPECT_EQ(rig.calculator.CalculateTotalItemFind(), 140);
    rig.Record()->currentLevelIndex = 5;  // beyond the configured levels
    EXPECT_EQ(rig.calculator.GetScavengersUpgradeItemFind(), 20);
    EXPECT_EQ(rig.calculator.GetItemFindIncreaseForLevel(7), 0);

    rig.SetItemFind(0.0F);
    rig.zones.completedLevels = 0;
    rig.Record()->currentLevelIndex = 0;
    // With all three sources at 0 the coin base is 1125, and twice that is the reward.
    EXPECT_EQ(rig.calculator.CalculateCoinsReward(), 2250);
}

TEST(ScavengersCalculator, ZeroCoinDivisorGivesNoCoinsLoggedOnce) {
    ScavengersRig rig;
    rig.Balance().secondaryCoinCoef = 0;
    EXPECT_EQ(rig.calculator.CalculateCoinsReward(), 0);
    EXPECT_EQ(rig.calculator.CalculateIdleCoinsLoot(25200), 0);
    // Two calculations met the zero divisor, but the log holds one entry.
    EXPECT_EQ(rig.log.Count("secondaryCoinCoef is 0"), 1);
}

TEST(ScavengersCalculator, AllPossibleResourcesSumEveryWeightWithTheFocusDoubled) {
    ScavengersRig rig;
    rig.Balance().resourceWeights = {{"Wood", 185.0F}, {"Leather", 1200.0F}, {"Ghost", 0.0F}};
    // 28 Wood + 4 Leather + 0 for the weightless Ghost; with Wood focused, 56 + 4 = 60.
    EXPECT_EQ(rig.calculator.CalculateAllPossibleResourceRewardAmount(""), 32);
    EXPECT_EQ(rig.calculator.CalculateAllPossibleResourceRewardAmount("Wood"), 60);
}

}  // namespace
}  // namespace scavengers_test
