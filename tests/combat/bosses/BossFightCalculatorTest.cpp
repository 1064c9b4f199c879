/*
 * Pins down the arithmetic that turns a boss kind and difficulty into health, damage, combat
 * power, item find and coins. The calculator reads its balance through the config service and the
 * player's item find through a fake core, and tests change either one between calls to see the new
 * value take effect. Bad input such as unknown kinds, broken multipliers and huge difficulties
 * must give a defined number, with an error logged for unknown kinds and broken multipliers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "combat/bosses/BossFightCalculatorService.h"
#include "config/balance/BossesBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace game {
namespace {

class BossFightCalculatorTest : public ::testing::Test {
protected:
    // Returns the live balance by reference, so a write through it is seen by the calculator's
    // next call.
    BossesBalance& Balance() { return configs.service.RemoteGameConfig().bossesBalance; }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    core_test::FakePlayerCore core;
    BossFightCalculatorService calculator{configs.service, core};
};

// One row of expected results for a boss at a difficulty.
struct BossNumbers {
    EnemyType boss;
    int difficulty;
    int health;
    int damage;
    int combatPower;
    int itemFindBonus;
};

// Health 182 and damage 50 grow by a factor of 1.25 per difficulty. The third is scaled from the
// base, not from the rounded second: 182 * 1.5625 = 284.375 gives 284, while 228 * 1.25 would give
// 285. Damage 62.5 becoming 62 is the case that tells half-to-even from rounding half up.
TEST_F(BossFightCalculatorTest, BuiltInBalanceScalesByDifficultyRoundingHalfToEven) {
    const BossNumbers cases[] = {
        {EnemyType::HotelBoss, 1, 182, 50, 828, 29},
        {EnemyType::HotelBoss, 2, 228, 62, 1036, 32},  // 227.5 and 62.5 go to even
        {EnemyType::HotelBoss, 3, 284, 78, 1292, 36},
        {EnemyType::MovieStudioBoss, 4, 20670, 6338, 95356, 309},
        {EnemyType::HotelBoss, 0, 182, 50, 828, 29},  // below 1 counts as the base
        {EnemyType::HotelBoss, -3, 182, 50, 828, 29},
    };
    for (const BossNumbers& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.boss) << " at " << c.difficulty);
        EXPECT_EQ(calculator.CalculateBaseHealthForDifficulty(c.boss, c.difficulty), c.health);
        EXPECT_EQ(calculator.CalculateDamageForDifficulty(c.boss, c.difficulty), c.damage);
        EXPECT_EQ(calculator.CalculateCombatPowerForDifficulty(c.boss, c.difficulty),
                  c.combatPower);
        EXPECT_EQ(calculator.CalculateItemFindBonusForDifficulty(c.boss, c.difficulty),
                  c.itemFindBonus);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// The final item find is 100 plus the boss's bonus plus the player's stat cut to a whole number:
// 100 + 29 = 129, and with 12.9 it is 129 + 12 = 141. An infinite stat adds nothing. From
// difficulty 1 to 2 the bonus rises by 3, from 29 to 32, and the coins by 15.
TEST_F(BossFightCalculatorTest, GuaranteedCoinsFollowTheFinalItemFind) {
    EXPECT_EQ(calculator.CalculateFinalItemFindForDifficulty(EnemyType::HotelBoss, 1), 129);
    EXPECT_EQ(calculator.CalculateGuaranteedCoinsAmount(EnemyType::HotelBoss, 1), 3145);
    EXPECT_EQ(calculator.CalculateGuaranteedCoinsAmount(EnemyType::HotelBoss, 2), 3160);

    core.stats.stats[PlayerStatTypeId::ItemFind] = 12.9F;  // counts as 12
    EXPECT_EQ(calculator.CalculateFinalItemFindForDifficulty(EnemyType::HotelBoss, 1), 141);
    core.stats.stats[PlayerStatTypeId::ItemFind] = std::numeric_limits<float>::infinity();
    EXPECT_EQ(calculator.CalculateFinalItemFindForDifficulty(EnemyType::HotelBoss, 1), 129);
}

TEST_F(BossFightCalculatorTest, BossHealthAppliesTheConfigurationMultiplier) {
    // An odd base of 227 makes the multiplied value land on a half: 227 * 1.5 = 340.5, which goes
    // to the even 340 and not to 341.
    Balance().baseBossStats = {{EnemyType::HotelBoss, 227, 50, 100}};
    EXPECT_EQ(calculator.CalculateBossHealthForDifficulty(EnemyType::HotelBoss, 1, 1.0F), 227);
    EXPECT_EQ(calculator.CalculateBossHealthForDifficulty(EnemyType::HotelBoss, 1, 1.5F), 340);
}

TEST_F(BossFightCalculatorTest, AKindWithoutStatsGivesZeroAndSaysSo) {
    EXPECT_EQ(calculator.CalculateBaseHealthForDifficulty(EnemyType::Walker, 2), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Boss stats for Walker not found"));
    EXPECT_EQ(calculator.CalculateCombatPowerForDifficulty(EnemyType::Walker, 2), 0);
    EXPECT_EQ(calculator.CalculateItemFindBonusForDifficulty(EnemyType::Walker, 2), 0);
    EXPECT_EQ(calculator.CalculateBaseItemFind(EnemyType::Walker), 0);
}

// With a multiplier of 2 the third difficulty is 182 * 2 * 2 = 728. Zero, negative, NaN and
// infinite multipliers are all refused in favour of the built-in one, which gives the usual 228.
TEST_F(BossFightCalculatorTest, ARetunedMultiplierCountsAtOnceAndABrokenOneFallsBack) {
    Balance().nextDifficultyMultiplier = 2.0F;
    EXPECT_EQ(calculator.CalculateBaseHealthForDifficulty(EnemyType::HotelBoss, 3), 728);

    for (const float broken : {0.0F, -1.0F, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()}) {
        Balance().nextDifficultyMultiplier = broken;
        EXPECT_EQ(calculator.CalculateBaseHealthForDifficulty(EnemyType::HotelBoss, 2), 228);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nextDifficultyMultiplier"));
}

// Growth of 1.25 per step over 499 steps is far beyond an int. Converting such a floating-point
// value to int is undefined in C++, so the limit has to be applied before the conversion. Combat
// power must hit the same ceiling instead of wrapping.
TEST_F(BossFightCalculatorTest, HugeDifficultiesSaturateInsteadOfOverflowing) {
    const int health = calculator.CalculateBaseHealthForDifficulty(EnemyType::MovieStudioBoss, 500);
    EXPECT_EQ(health, std::numeric_limits<int>::max());
    EXPECT_EQ(calculator.CalculateCombatPowerForDifficulty(EnemyType::MovieStudioBoss, 500),
              std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game
