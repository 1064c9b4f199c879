/*
 * Runs the attack, health and combat power calculators together behind their facade, with inputs
 * from the fakes and from the config rig's balance. The calculators hold on to those sources and
 * read them when asked, so a test changes a field and calls again without rebuilding anything.
 * Attack and health are worked out first, and combat power is derived from the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "player/core/PlayerAttackCalculatorService.h"
#include "player/core/PlayerCalculatorFacade.h"
#include "player/core/PlayerCombatPowerCalculatorService.h"
#include "player/core/PlayerHealthCalculatorService.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace game::core_test {
namespace {

using Stat = PlayerStatTypeId;

// The calculators over set stats, charms, trinkets and balance; no player, so no equipment.
class PlayerCalculatorsTest : public ::testing::Test {
protected:
    // A reference into the live config, so an assignment through it is what the next calculation
    // sees.
    CombatBalance& Balance() { return configs.remote.config.combatBalance; }

    config_test::ServiceRig configs;
    FakePlayerCore core;
    FakeTrinkets trinkets;
    // Members are constructed in the order they are declared, so the sources must stay above the
    // calculators, power below health and attack, and the facade last.
    PlayerAttackCalculatorService attack{core, trinkets};
    PlayerHealthCalculatorService health{trinkets, configs.service, core};
    PlayerCombatPowerCalculatorService power{configs.service, health, attack};
    PlayerCalculatorFacade facade{attack, health, power};
};

TEST_F(PlayerCalculatorsTest, TotalsRoundHalfToEvenFromStatsCharmsTrinketsAndBalance) {
    struct Case {
        std::string name;
        float attackStat = 0.0F;
        float healthStat = 0.0F;
        float attackCharmPercent = 0.0F;
        int trinketAttack = 0;
        int trinketHealth = 0;
        float hpPower = 1.0F;
        int attack;
        int health;
        int combatPower;
    };
    const std::vector<Case> cases = {
        {.name = "defaults", .attack = 0, .health = 100, .combatPower = 200},
        {.name = "151.5 up",
         .healthStat = 1.0F,
         .hpPower = 1.5F,
         .attack = 0,
         .health = 152,
         .combatPower = 304},
        {.name = "154.5 down",
         .healthStat = 3.0F,
         .hpPower = 1.5F,
         .attack = 0,
         .health = 154,
         .combatPower = 308},
        {.name = "7.5 up",
         .attackStat = 5.0F,
         .attackCharmPercent = 50.0F,
         .attack = 8,
         .health = 100,
         .combatPower = 232},
        {.name = "4.5 down",
         .attackStat = 3.0F,
         .attackCharmPercent = 50.0F,
         .attack = 4,
         .health = 100,
         .combatPower = 216},
        {.name = "trinkets",
         .trinketAttack = 6,
         .trinketHealth = 20,
         .attack = 6,
         .health = 120,
         .combatPower = 264},
        {.name = "infinite attack saturates",
         .attackStat = std::numeric_limits<float>::infinity(),
         .attack = std::numeric_limits<int>::max(),
         .health = 100,
         .combatPower = std::numeric_limits<int>::max()},
        {.name = "minus infinity saturates",
         .attackStat = -std::numeric_limits<float>::infinity(),
         .attack = std::numeric_limits<int>::min(),
         .health = 100,
         .combatPower = std::numeric_limits<int>::min() + 200},
        {.name = "NaN reads 0",
         .attackStat = std::nanf(""),
         .attack = 0,
         .health = 100,
         .combatPower = 200},
    };
    for (const Case& c : cases) {
        // Whole maps are assigned, not single entries, so nothing from the previous case carries
        // over.
        core.stats.stats = {{Stat::ATK, c.attackStat}, {Stat::HP, c.healthStat}};
        trinkets.charmPercent = {{Stat::ATK, c.attackCharmPercent}};
        trinkets.attack = c.trinketAttack;
        trinkets.health = c.trinketHealth;
        Balance().hpPower = c.hpPower;
        EXPECT_EQ(facade.GetTotalAttack(), c.attack) << c.name;
        EXPECT_EQ(facade.GetTotalHealth(), c.health) << c.name;
        EXPECT_EQ(facade.GetTotalCombatPower(), c.combatPower) << c.name;
    }
}

TEST_F(PlayerCalculatorsTest, CustomFiguresAndTheCombatPowerGate) {
    core.stats.stats = {{Stat::ATK, 10.0F}};
    trinkets.charmPercent = {{Stat::ATK, 20.0F}};
    EXPECT_EQ(attack.CalculateTotalAttack(), 12);
    EXPECT_EQ(attack.CalculateAttackWithoutPercentage(), 10);
    // A flat bonus joins the base before the percentage, (10 + 5) * 1.2 = 18, while a custom
    // percentage adds to the charm's: 10 * (1 + 0.2 + 0.3) = 15.
    EXPECT_EQ(attack.CalculateCustomAttackFlat(5), 18);
    EXPECT_EQ(attack.CalculateCustomAttackPercentage(30.0F), 15);
    const int total = facade.GetTotalCombatPower();
    EXPECT_EQ(total, 12 * 4 + 100 * 2);
    // The gate includes its threshold: a total of 248 is enough for 248 and not for 249.
    EXPECT_TRUE(power.HaveEnoughCombatPower(total));
    EXPECT_FALSE(power.HaveEnoughCombatPower(total + 1));
    // Zeroing one side leaves the other's share alone: 200 from health, 48 from attack.
    EXPECT_EQ(power.CalculateCombatPowerFromCustomAttack(0), facade.GetCombatPowerFromHealth());
    EXPECT_EQ(power.CalculateCombatPowerFromCustomHealth(0), facade.GetCombatPowerFromAttack());
}

}  // namespace
}  // namespace game::core_test
