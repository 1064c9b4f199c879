/*
 * Pins the formulas for enemy strength, entry power, mutagen and gas masks per level. Each test
 * gets its own rig, checks the built-in figures or edits the balance in place, and asks the
 * calculator again. Most expected values can be worked out by hand from a percentage added to a
 * base.
 */
#include <gtest/gtest.h>

#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

class ZombieNestCalculatorTest : public ::testing::Test, protected NestsCoreRig {};

struct EnemyCase {
    int level;
    float hp;
    float damage;
    float requirement;
};

TEST_F(ZombieNestCalculatorTest, BuiltInEnemyFiguresAndEntryRequirement) {
    // All three figures grow by one percentage: level 2 adds 50, so 50, 10 and 220 become 75, 15
    // and 330. Level 3 adds 103; 220 times 2.03 is 446.6, yet 445 is expected.
    for (const EnemyCase& c :
         {EnemyCase{1, 50.0F, 10.0F, 220.0F}, EnemyCase{2, 75.0F, 15.0F, 330.0F},
          EnemyCase{3, 101.5F, 20.3F, 445.0F}, EnemyCase{10, 329.0F, 65.8F, 1445.0F}}) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(calculator.CalculateHp(c.level), c.hp, 1e-3F);
        EXPECT_NEAR(calculator.CalculateDamage(c.level), c.damage, 1e-3F);
        EXPECT_FLOAT_EQ(calculator.CalculateCombatPowerRequirement(c.level), c.requirement);
    }
}

// The last level lies past the built-in table; it must not come out weaker than the one before.
TEST_F(ZombieNestCalculatorTest, LevelsPastTheTableKeepGrowingFromItsLastEntry) {
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(399), 95041.0F);
    // One level past the last entry adds one step of 125 to 95041.
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(400), 95166.0F);
    EXPECT_GT(calculator.CalculateHp(400), calculator.CalculateHp(399));
    EXPECT_GT(calculator.CalculateCombatPowerRequirement(400),
              calculator.CalculateCombatPowerRequirement(399));

    // With two entries, level 4 is two steps past the end: 40 plus 250 makes 290.
    Balance().increasePercentPerLevel = {0, 40};
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(2), 40.0F);
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(4), 40.0F + 2 * 125.0F);

    // An empty table still gives growth: 0, then 50, and 400 at level 5.
    Balance().increasePercentPerLevel.clear();
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(1), 0.0F);
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(2), 50.0F);
    EXPECT_FLOAT_EQ(calculator.CalculateIncreasePercent(5), 150.0F + 2 * 125.0F);
}

TEST_F(ZombieNestCalculatorTest, MutagenOfALevelFromBarrelsAndFinalDrop) {
    for (const int level : {1, 2, 57, 400}) {
        EXPECT_EQ(calculator.CalculateTotalMutagensToCollect(level), 200) << level;
        EXPECT_EQ(calculator.CalculateBoostedMutagenAmount(level), 600) << level;
        EXPECT_EQ(calculator.CalculateMutagenPerRegularBarrel(level), 8) << level;
    }
    Balance().mutagensIncreasePerLevelPercent = 10.0F;
    EXPECT_EQ(calculator.CalculateTotalMutagensToCollect(1), 200);
    // Rounding happens per barrel: 8 plus 10 percent is 8.8, rounded to 9, and 15 barrels give
    // 135. With the final 88 the total is 223, not the 220 that scaling 200 directly would give.
    EXPECT_EQ(calculator.CalculateMutagenFromRegularBarrels(2), 9 * 15);
    EXPECT_EQ(calculator.CalculateMutagenFromFinalBarrels(2), 88);
    EXPECT_EQ(calculator.CalculateTotalMutagensToCollect(2), 223);

    // Without regular barrels the share per barrel is 0 and only the final drop of 88 remains.
    Balance().regularBarrelsInLevel = 0;
    EXPECT_EQ(calculator.CalculateMutagenPerRegularBarrel(2), 0);
    EXPECT_EQ(calculator.CalculateTotalMutagensToCollect(2), 88);
}

TEST_F(ZombieNestCalculatorTest, GasMasksToEnterAreTheEntryPriceOfEveryLevel) {
    Balance().levelEnterPrice = 2;
    EXPECT_EQ(calculator.CalculateGasMasksRequirement(1), 2);
    EXPECT_EQ(calculator.CalculateGasMasksRequirement(250), 2);
}

}  // namespace
}  // namespace game::nests_test
