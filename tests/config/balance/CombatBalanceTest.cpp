/*
 * Pins the combat formulas of CombatBalance to worked numbers: enemy health and damage by level,
 * required combat power, and weapon, ultimate and acid damage. Most tests run a table of cases
 * against an object with its default figures, so a change to those defaults means working out the
 * expected values again. Combat power is built from enemy damage and health, so a change to either
 * shows up in several tests. Results too large for an int are held at its limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "config/balance/CombatBalance.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/UltimateWeaponConfig.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(CombatBalance, EnemyStrengthAtTheSampleLevels) {
    struct Case {
        int level;
        int boost;
        int health;
    };
    // Levels below 1 count as level 1, so -3, 0 and 1 all give 50 health. The boost stays at 100
    // up to level 25, reads 101 at 26 and 105 at 30, and is 280 at both 85 and 86. The largest
    // level must give the largest int and not wrap round.
    const std::vector<Case> cases{
        {-3, 100, 50},  {0, 100, 50},   {1, 100, 50},    {10, 100, 182},  {25, 100, 449},
        {26, 101, 473}, {30, 105, 575}, {85, 280, 5718}, {86, 280, 5816}, {kIntMax, 280, kIntMax},
    };
    const CombatBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The boost is asked for with a level of at least 1, while the health call below gets the
        // raw level and has to do its own raising to 1.
        EXPECT_EQ(balance.GetLevelPercentBoost(std::max(c.level, 1)), c.boost);
        EXPECT_EQ(balance.GetEnemyHealth(1.0f, c.level), c.health);
    }
    EXPECT_NEAR(balance.GetEnemyDamage(1.0f, 10), 50.14f, 1e-4f);
    EXPECT_EQ(balance.GetEnemyHealth(2.0f, 10), 364);
}

TEST(CombatBalance, CombatPowerOfAnEnemyLevel) {
    const CombatBalance balance;
    // Damage 50.14 x 2 + health 182 x 4 = 828.28, which comes out as 828.
    EXPECT_EQ(balance.GetExpeditionRequiredCP(1.0f, 10), 828);
    EXPECT_EQ(balance.GetExpeditionRequiredCP(1.0f, 1), 220);  // 10 x 2 + 50 x 4
}

// Builds a zone with just a name and enemy levels; the position in the list is the level index
// that the power lookup takes.
ExpeditionZoneConfigEditor Zone(ExpeditionZoneName name, std::vector<int> enemyLevels) {
    ExpeditionZoneConfigEditor zone;
    zone.ZoneName = name;
    for (const int enemyLevel : enemyLevels) {
        ExpeditionLevelConfigEditor level;
        level.enemyLevel = enemyLevel;
        zone.Levels.push_back(level);
    }
    return zone;
}

TEST(CombatBalance, CombatPowerOfAZoneLevel) {
    struct Case {
        ExpeditionZoneName zone;
        int level;
        int power;
        bool warned;
    };
    // VacationDistrict gives 0 without a warning for each index below 3, even -1, so that case has
    // to be settled before the range check. Index 4 is past the four levels and warns.
    // ShoppingMall has no such free levels: index 0 already needs 220, and -1 warns.
    const std::vector<Case> cases{
        {ExpeditionZoneName::VacationDistrict, 0, 0, false},
        {ExpeditionZoneName::VacationDistrict, 2, 0, false},
        {ExpeditionZoneName::VacationDistrict, -1, 0, false},
        {ExpeditionZoneName::VacationDistrict, 3, 828, false},
        {ExpeditionZoneName::VacationDistrict, 4, 0, true},
        {ExpeditionZoneName::ShoppingMall, 0, 220, false},
        {ExpeditionZoneName::ShoppingMall, 3, 828, false},
        {ExpeditionZoneName::ShoppingMall, -1, 0, true},
    };
    const CombatBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.zone) << " level " << c.level);
        engine::LogCapture log;
        // Index 3 holds enemy level 10, hence the 828 worked out for that level above; index 0
        // holds level 1, hence 220.
        EXPECT_EQ(balance.GetExpeditionRequiredCP(c.level, Zone(c.zone, {1, 5, 10, 10})), c.power);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Level index is out of range for zone"),
                  c.warned);
    }
    engine::LogCapture log;
    // With no levels at all, every index is out of range; only the message matters here, so the
    // result is dropped.
    balance.GetExpeditionRequiredCP(7, Zone(ExpeditionZoneName::ShoppingMall, {}));
    EXPECT_TRUE(log.Contains("Level index is out of range for zone ShoppingMall level 7"));
}

TEST(CombatBalance, WeaponDamageRoundsHalfToEven) {
    struct Case {
        int totalAtk;
        int baseDamage;
        int damage;
    };
    // Damage is base x (100 + attack) / 100: 12 x 200 / 100 = 24. An attack of -100 cancels the
    // damage, and the largest inputs are held at the largest int.
    const std::vector<Case> cases{
        {100, 12, 24}, {0, 20, 20},
        {50, 5, 8},  // 7.5 goes up to 8
        {50, 3, 4},  // 4.5 goes down to 4
        {-100, 12, 0}, {kIntMax, kIntMax, kIntMax},
    };
    const CombatBalance balance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalAtk);
        EXPECT_EQ(balance.GetWeaponDamage(c.baseDamage, c.totalAtk), c.damage);
    }
    CombatWeaponConfig weapon;
    weapon.damagePerBullet = 12;
    // The overload for a weapon takes damagePerBullet as the base, so it must agree with the first
    // case.
    EXPECT_EQ(balance.GetWeaponDamage(weapon, 100), 24);
}

// An ultimate kind that deals its own base damage, as the grenade and the drone do.
struct FiftyDamageUltimate : UltimateWeaponConfig {
    int GetDamage() const override { return 50; }
};

TEST(CombatBalance, UltimateDamageScalesTheKindsOwnDamage) {
    const CombatBalance balance;
    const FiftyDamageUltimate grenade;
    EXPECT_EQ(balance.GetWeaponDamage(grenade, 100), 100);
    // The same scaling as for weapons: 50 x 150 / 100 = 75.
    EXPECT_EQ(balance.GetWeaponDamage(grenade, 50), 75);
    EXPECT_EQ(balance.GetWeaponDamage(grenade, 0), 50);
    // A kind that names no damage deals none, whatever the attack.
    EXPECT_EQ(balance.GetWeaponDamage(UltimateWeaponConfig{}, 1000), 0);
    EXPECT_EQ(UltimateWeaponConfig{}.GetType(), ItemType::Ultimate);
}

TEST(CombatBalance, AcidDamageIsAShareOfMaximumHealthAtLeastOne) {
    // The share is 1.2 percent: 250 gives 3 and 10000 gives 120. For 50 it is 0.6, which becomes
    // 1, and a maximum of 0 still costs 1.
    const std::vector<std::pair<int, int>> cases{{250, 3}, {50, 1}, {0, 1}, {10000, 120}};
    const CombatBalance balance;
    for (const auto& [maxHealth, damage] : cases) {
        SCOPED_TRACE(maxHealth);
        EXPECT_EQ(balance.GetAcidDamageAmount(maxHealth), damage);
    }
}

// Remote values that no sane table holds still give defined results.
TEST(CombatBalance, OddRemoteValuesStayDefined) {
    CombatBalance balance;
    // With no table to read, the boost falls back to 100 at level 30 instead of 105, and the
    // health there is 551 instead of 575.
    balance.enemyPowerPercentIncrease.clear();
    EXPECT_EQ(balance.GetLevelPercentBoost(30), 100);
    EXPECT_EQ(balance.GetEnemyHealth(1.0f, 30), 551);
    // Converting an infinite or NaN float to int is undefined in C++, so these must be caught
    // before the cast: infinities go to the int limits and NaN to 0.
    EXPECT_EQ(balance.GetEnemyHealth(std::numeric_limits<float>::infinity(), 5), kIntMax);
    EXPECT_EQ(balance.GetEnemyHealth(-std::numeric_limits<float>::infinity(), 5),
              std::numeric_limits<int>::min());
    EXPECT_EQ(balance.GetEnemyHealth(std::nanf(""), 5), 0);
}

}  // namespace
}  // namespace game
