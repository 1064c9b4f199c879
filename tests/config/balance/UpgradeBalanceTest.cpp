/*
 * Checks the upgrade prices and the lookup of upgrade values against a default-built
 * UpgradeBalance. The price tests build on each other: one step, the sum over a level range, then
 * the highest level a budget reaches, which has to agree with those sums. The lookup tests compare
 * addresses, so they show which member record was chosen even if two records hold equal numbers.
 * Tests that change tables or records do so on a local object, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "config/balance/UpgradeBalance.h"

namespace game {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Level 1 takes the first entry and level 119 the last. Levels outside that range are clamped to
// the nearer end, and the int limits check that turning a level into a table position does not
// overflow.
TEST(UpgradeBalance, SingleStepCostTakesTheLastEntryPastTheTable) {
    struct Case {
        int level;
        UpgradePrice price;
    };
    const std::vector<Case> cases{
        {1, {500, 2}},       {0, {500, 2}},       {kIntMin, {500, 2}},     {2, {750, 3}},
        {119, {30000, 120}}, {120, {30000, 120}}, {kIntMax, {30000, 120}},
    };
    const UpgradeBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(balance.GetLevelUpgradeCost(c.level), c.price);
    }
}

// The start level is paid for and the end level is not: 1 to 3 sums the steps at 1 and 2, 500 +
// 750 coins and 2 + 3 scrap. An empty or reversed range costs nothing. Levels below 1 still count
// as steps at the first entry, so -1 to 2 is three steps.
TEST(UpgradeBalance, SummedCostOfALevelRange) {
    struct Case {
        int from;
        int to;
        UpgradePrice price;
    };
    // 1 to 121: all 119 entries plus one more step at the last entry.
    const int allCoins = 119 * 500 + 250 * (118 * 119 / 2) + 30000;
    // Scrap rises by one per entry from 2 to 120, which sums to 7259, and the extra step makes
    // 7379. Coins rise by 250 per entry from 500: 59500 + 1755250 + 30000 = 1844750.
    const int allScrap = (120 * 121 / 2 - 1) + 120;
    const std::vector<Case> cases{
        {1, 3, {1250, 5}},
        {5, 5, {0, 0}},
        {7, 3, {0, 0}},
        {-1, 2, {1500, 6}},
        {1, 121, {allCoins, allScrap}},
        {1, kIntMax, {kIntMax, kIntMax}},  // saturates instead of wrapping
    };
    const UpgradeBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(balance.GetUpgradeCosts(c.from, c.to), c.price);
    }
}

// Both budgets must cover the summed cost, and an exact match is enough: 1250 coins and 5 scrap
// reach level 3 from 1, while one coin or one scrap less stops at 2. A target below the start is
// returned as it is. A budget of -1 does not cover even a cost of zero, so 4 to 4 gives 3.
TEST(UpgradeBalance, MaximumAffordableLevel) {
    struct Case {
        int from;
        int to;
        int coins;
        int scrap;
        int level;
    };
    // Past the table each step costs 30000 coins and 120 scrap, after 1814750 and 7259 for the
    // 119 table steps from level 1.
    const int farLevel = 120 + (kIntMax - 1814750) / 30000;
    // Coins set the limit in the last case: the 2145668897 left after the table buy 71522 whole
    // steps, so farLevel is 71642, and the scrap needed stays far below its budget.
    const std::vector<Case> cases{
        {1, 10, 1250, 5, 3}, {1, 10, 1249, 5, 2},
        {1, 10, 1250, 4, 2}, {1, 10, 0, 0, 1},
        {1, 3, 1250, 5, 3},  {1, 10, kIntMax, kIntMax, 10},
        {4, 4, 0, 0, 4},     {4, 4, -1, 0, 3},
        {9, 4, 0, 0, 4},     {1, kIntMax, kIntMax, kIntMax, farLevel},
    };
    const UpgradeBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " with " << c.coins
                                        << " coins, " << c.scrap << " scrap");
        EXPECT_EQ(balance.GetMaxUpgradeLevel(c.from, c.to, c.coins, c.scrap), c.level);
    }
}

TEST(UpgradeBalance, EmptyCostTablesCostNothing) {
    UpgradeBalance balance;
    balance.upgradeCosts.scrapCost.clear();
    // One entry prices every step and an empty table counts as 0, so three steps cost 300 coins,
    // and 250 coins pay for two steps, from level 1 to 3.
    balance.upgradeCosts.cashCost = {100};
    EXPECT_EQ(balance.GetLevelUpgradeCost(5), (UpgradePrice{100, 0}));
    EXPECT_EQ(balance.GetUpgradeCosts(1, 4), (UpgradePrice{300, 0}));
    EXPECT_EQ(balance.GetMaxUpgradeLevel(1, 10, 250, 0), 3);
}

TEST(UpgradeBalance, ValuesByQualityAndGrade) {
    const UpgradeBalance b;
    struct Case {
        ItemQuality quality;
        int grade;
        const QualityUpgradeValues* values;
    };
    // Grades count from 0. Powerful, Epic and their R grades have separate records by grade, while
    // Fine at grade 3 and Legendary at grade 3 still give their single record. A grade past the
    // last record, a negative grade and an unknown quality fall back to the common record.
    const std::vector<Case> cases{
        {ItemQuality::Common, 0, &b.commonUpgradeValues},
        {ItemQuality::Fine, 3, &b.fineUpgradeValues},
        {ItemQuality::Great, 2, &b.greatUpgradeValues},
        {ItemQuality::Powerful, 0, &b.powerfulUpgradeValues},
        {ItemQuality::Powerful, 2, &b.powerful3UpgradeValues},
        {ItemQuality::Powerful, 3, &b.commonUpgradeValues},
        {ItemQuality::R_Grade_Powerful, 1, &b.rGradePowerful2UpgradeValues},
        {ItemQuality::Epic, 3, &b.epic4UpgradeValues},
        {ItemQuality::Epic, 4, &b.commonUpgradeValues},
        {ItemQuality::R_Grade_Epic, 0, &b.rGradeEpicUpgradeValues},
        {ItemQuality::R_Grade_Epic, 3, &b.rGradeEpic4UpgradeValues},
        {ItemQuality::Legendary, 3, &b.legendaryUpgradeValues},
        {ItemQuality::R_Grade_Legendary, 1, &b.rGradeLegendaryUpgradeValues},
        {ItemQuality::Epic, -1, &b.commonUpgradeValues},
        {static_cast<ItemQuality>(42), 0, &b.commonUpgradeValues},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.quality) << " grade " << c.grade);
        EXPECT_EQ(&b.GetUpgradeValues({c.quality, static_cast<Grade>(c.grade)}), c.values);
    }
    const QualityVariables epic2 = b.GetQualityVariables({ItemQuality::Epic, Grade::GradeII});
    EXPECT_EQ(epic2.atkPerLevel, 17);
    EXPECT_EQ(epic2.hpPerLevel, 34);
    EXPECT_EQ(epic2.maxLevel, 90);
}

// With no grade to go by, an R grade quality shares the record of its plain counterpart, unlike in
// GetUpgradeValues, where R_Grade_Epic has records of its own.
TEST(UpgradeBalance, ModifierValuesByQualityAlone) {
    const UpgradeBalance b;
    const std::vector<std::pair<ItemQuality, const QualityUpgradeValues*>> cases{
        {ItemQuality::Common, &b.commonUpgradeValues},
        {ItemQuality::Fine, &b.fineUpgradeValues},
        {ItemQuality::Great, &b.greatUpgradeValues},
        {ItemQuality::Powerful, &b.powerfulUpgradeValues},
        {ItemQuality::R_Grade_Powerful, &b.powerfulUpgradeValues},
        {ItemQuality::Epic, &b.epicUpgradeValues},
        {ItemQuality::R_Grade_Epic, &b.epicUpgradeValues},
        {ItemQuality::Legendary, &b.legendaryUpgradeValues},
        {ItemQuality::R_Grade_Legendary, &b.legendaryUpgradeValues},
        {static_cast<ItemQuality>(-1), &b.commonUpgradeValues},
    };
    for (const auto& [quality, values] : cases) {
        SCOPED_TRACE(static_cast<int>(quality));
        EXPECT_EQ(&b.GetModifierUpgradeValues(quality), values);
    }
}

// Member n (1-based, declaration order) holds 100 + n, so each bonus shows which member it reads.
TEST(UpgradeBalance, EachBonusReadsItsOwnMember) {
    UpgradeBalance balance;
    std::array<int, 20> numbered{};
    for (int i = 0; i < 20; ++i) {
        // For i = 5 this puts 106 in the sixth member, the value expected for AtkIncrease. The
        // first five members, 101 to 105, belong to no bonus in the cases.
        numbered[i] = 101 + i;
    }
    balance.greatUpgradeValues = QualityUpgradeValues::FromMembers(numbered);
    const std::vector<std::pair<EquipmentBonus, int>> cases{
        {EquipmentBonus::None, 0},
        {EquipmentBonus::AtkIncrease, 106},
        {EquipmentBonus::HpIncrease, 107},
        {EquipmentBonus::FireRateIncrease, 108},
        {EquipmentBonus::UltimateCooldownDecrease, 109},
        {EquipmentBonus::HarvestSpeedIncrease, 110},
        {EquipmentBonus::MovementSpeedIncrease, 111},
        {EquipmentBonus::IncreasedExplosionArea, 112},
        {EquipmentBonus::IncreasedExplosionDamage, 113},
        {EquipmentBonus::IncreasedDroneDamage, 114},
        {EquipmentBonus::IncreasedDroneFireRate, 115},
        {EquipmentBonus::IncreasedDroneDuration, 116},
        {EquipmentBonus::IncreasedAdrenalineDuration, 117},
        {EquipmentBonus::IncreasedAdrenalinePower, 118},
        {EquipmentBonus::IncreasedDamage, 119},
        {EquipmentBonus::IncreasePlacedExplosiveDamage, 120},
        {static_cast<EquipmentBonus>(99), 0},
    };
    for (const auto& [bonus, value] : cases) {
        SCOPED_TRACE(static_cast<int>(bonus));
        // Only the Great record was renumbered, so the value is found only if the lookup goes
        // through that quality.
        EXPECT_EQ(balance.GetBonusValue(bonus, {ItemQuality::Great, Grade::GradeIII}), value);
    }
}

TEST(UpgradeBalance, TotalBonusAddsTheTiersThatCarryTheBonus) {
    const UpgradeBalance balance;
    // A legendary item's tiers, highest first; the Great and Powerful tiers both give attack.
    const std::vector<BonusState> tiers{
        {ItemQuality::Legendary, EquipmentBonus::FireRateIncrease},
        {ItemQuality::Epic, EquipmentBonus::HpIncrease},
        {ItemQuality::Powerful, EquipmentBonus::AtkIncrease},
        {ItemQuality::Great, EquipmentBonus::AtkIncrease},
    };
    // Two tiers carry this bonus and their values are added, one giving 5 and the other 0. A bonus
    // that no tier carries, or an empty list, totals 0.
    EXPECT_EQ(balance.GetTotalBonus(EquipmentBonus::AtkIncrease, tiers), 5 + 0);
    EXPECT_EQ(balance.GetTotalBonus(EquipmentBonus::HpIncrease, tiers), 30);
    EXPECT_EQ(balance.GetTotalBonus(EquipmentBonus::FireRateIncrease, tiers), 20);
    EXPECT_EQ(balance.GetTotalBonus(EquipmentBonus::IncreasedDamage, tiers), 0);
    EXPECT_EQ(balance.GetTotalBonus(EquipmentBonus::AtkIncrease, {}), 0);
}

}  // namespace
}  // namespace game
