/*
 * Computes weapon damage, enemy health and damage, acid damage and the combat power an expedition
 * level asks for, all from the tunable fields of CombatBalance. Enemy health and damage share one
 * growth formula, EnemyStrength, which reads its level boost from the power table built at
 * construction. Required combat power sits on top of these: a zone level gives an enemy level,
 * which gives a walker's health and damage, which are weighted into one number. The calculations
 * are const and read the fields at each call, so a changed coefficient affects every result that
 * depends on it.
 */
#include "config/balance/CombatBalance.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/balance/BalanceMath.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/UltimateWeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/schema/MemberField.h"

namespace game {

namespace {

// 0 up to level 25, then +1 per level to 20, +3 per level to 80, +5 per level to 180.
std::vector<int> DefaultEnemyPowerPercentIncrease() {
    // Sized 86 so that the level itself is the index, up to and including 85; entries 0 to 25 keep
    // the initial 0.
    std::vector<int> table(86, 0);
    // Level 26 gives 1 and level 45 gives 20.
    for (int i = 26; i <= 45; ++i) {
        table[i] = i - 25;
    }
    for (int i = 46; i <= 65; ++i) {
        // The added 20 is the value reached at level 45, so the curve continues without a jump:
        // level 46 gives 23 and level 65 gives 80. Changing one segment means adjusting the
        // offsets of those after it.
        table[i] = 3 * (i - 45) + 20;
    }
    for (int i = 66; i <= 85; ++i) {
        // Continues from the 80 of level 65: level 66 gives 85 and level 85 gives 180.
        table[i] = 5 * (i - 65) + 80;
    }
    return table;
}

}  // namespace

// The two enemy lists are keyed by the type stored in each entry, not by position, and a type may
// appear in one list without the other: Walker has a weight but no maximum amount.
CombatBalance::CombatBalance()
    : enemyPowerPercentIncrease(DefaultEnemyPowerPercentIncrease()),
      enemyWeights{{EnemyType::Walker, 85},
                   {EnemyType::Jumper, 30},
                   {EnemyType::Tank, 45},
                   {EnemyType::Spitter, 45},
                   {EnemyType::Exploder, 45},
                   {EnemyType::TrainBoss, 100},
                   {EnemyType::HotelBoss, 100},
                   {EnemyType::Electric, 45},
                   {EnemyType::ShoppingMallBoss, 100},
                   {EnemyType::MilitaryBoss, 100},
                   {EnemyType::MuseumBoss, 100}},
      maxAvailableEnemyAmounts{{EnemyType::Jumper, 6},
                               {EnemyType::Tank, 5},
                               {EnemyType::Exploder, 5},
                               {EnemyType::Spitter, 4},
                               {EnemyType::Electric, 2}} {}

// With the default atkPower of 0.01, 50 total attack gives a factor of 1.5, so a base damage of 30
// becomes 45. Zero attack leaves the base damage unchanged. The other two overloads only pick the
// base damage and end up here.
int CombatBalance::GetWeaponDamage(int baseDamage, int totalAtk) const {
    const float factor = atkPower * static_cast<float>(totalAtk) + 1.0f;
    return balance::RoundHalfEven(factor * static_cast<float>(baseDamage));
}

int CombatBalance::GetWeaponDamage(const CombatWeaponConfig& config, int totalAtk) const {
    return GetWeaponDamage(config.damagePerBullet, totalAtk);
}

int CombatBalance::GetWeaponDamage(const UltimateWeaponConfig& config, int totalAtk) const {
    return GetWeaponDamage(config.GetDamage(), totalAtk);
}

// The table holds only the extra percent, so level 30 gives 100 + 5 = 105.
int CombatBalance::GetLevelPercentBoost(int level) const {
    return 100 + balance::EntryOrLast(enemyPowerPercentIncrease, level, 0);
}

// Grows a base value with level in two ways: a linear gain per level above the first, scaled by
// the level's percent boost, and then 1 percent more of the sum per level above the first. For
// default health at level 11 the boost is 100, so 13 * 10 + 50 = 180, and 180 * 1.1 = 198 before
// the multiplier.
float CombatBalance::EnemyStrength(float coefficient, int baseValue, float multiplier,
                                   int level) const {
    // Levels below 1 count as level 1, where the gain is zero and the result is just the base
    // value times the multiplier.
    const int n = std::max(level, 1);
    const float levelsAboveFirst = static_cast<float>(n - 1);
    const float boost = static_cast<float>(GetLevelPercentBoost(n));
    // The float steps run in a fixed order; regrouping them can change the last bits and so tip a
    // rounded health value.
    float a = coefficient * (boost / 100.0f);
    a = a * levelsAboveFirst;
    a = a + static_cast<float>(baseValue);
    const float b = levelsAboveFirst * 0.01f + 1.0f;
    return (b * a) * multiplier;
}

// Applies only the multiplier passed in; globalEnemyHealthMultiplier plays no part here.
int CombatBalance::GetEnemyHealth(float healthMultiplier, int level) const {
    return balance::RoundHalfEven(
        EnemyStrength(enemyHpCoef, baseEnemyHealth, healthMultiplier, level));
}

// Stays a float, unlike health, so the combat-power formula works with the unrounded damage. The
// default at level 11 is (4 * 10 + 10) * 1.1 = 55.
float CombatBalance::GetEnemyDamage(float damageMultiplier, int level) const {
    return EnemyStrength(enemyDmgCoef, baseEnemyDamage, damageMultiplier, level);
}

int CombatBalance::GetAcidDamageAmount(int playerMaxHealth) const {
    float amount = acidDamagePercentOfPlayerMaxHealth * static_cast<float>(playerMaxHealth);
    // Lower bound first, as the rule reads: a maximum health below 1 still takes 1.
    if (amount < 1.0f) {
        amount = 1.0f;
    } else if (amount > static_cast<float>(playerMaxHealth)) {
        amount = static_cast<float>(playerMaxHealth);
    }
    // Truncation comes after the bounds, so the result cannot fall below 1. With the default share
    // of 0.012, a maximum health of 1050 gives 12.6 and thus 12, while 50 gives 0.6, which is
    // raised to 1.
    return engine::Mathf::TruncToInt(amount);
}

int CombatBalance::GetExpeditionRequiredCP(int level,
                                           const ExpeditionZoneConfigEditor& zoneConfig) const {
    // Tested before the range check, so a low index in this zone returns 0 without a warning, even
    // if the zone has no such level. With the default block of 3, indexes 0 to 2 are free.
    if (zoneConfig.ZoneName == ExpeditionZoneName::VacationDistrict &&
        level < expeditionCpLevelBlock) {
        return 0;
    }
    if (level >= 0 && level < static_cast<int>(zoneConfig.Levels.size())) {
        // The walker serves as the yardstick for the whole level. The float first argument selects
        // the overload below, so this is not recursion.
        return GetExpeditionRequiredCP(
            walkerHealthMultiplier, zoneConfig.Levels[static_cast<std::size_t>(level)].enemyLevel);
    }
    engine::log::Warning("Level index is out of range for zone " + EnumText(zoneConfig.ZoneName) +
                         " level " + std::to_string(level));
    return 0;
}

int CombatBalance::GetExpeditionRequiredCP(float healthMultiplier, int enemyLevel) const {
    const int health = GetEnemyHealth(healthMultiplier, enemyLevel);
    const float damage = GetEnemyDamage(walkerDamageMultiplier, enemyLevel);
    // Widened to 64 bits before multiplying, since health times its coefficient can exceed the int
    // range at high levels.
    const auto healthPower = static_cast<std::int64_t>(health) * cpPerHpExpedition;
    // At enemy level 11 with default values, 55 damage * 2 plus 198 health * 4 gives 902.
    return balance::RoundHalfEven(damage * static_cast<float>(cpPerAtkExpedition) +
                                  static_cast<float>(healthPower));
}

void CombatBalance::Describe(engine::Schema<CombatBalance>& schema) {
    CONFIG_MEMBER(schema, CombatBalance, baseCritDamageMultiplier);
    CONFIG_MEMBER(schema, CombatBalance, enemyRangeMultiplier);
    CONFIG_MEMBER(schema, CombatBalance, playerBaseHealth);
    CONFIG_MEMBER(schema, CombatBalance, playerCombatView);
    CONFIG_MEMBER(schema, CombatBalance, atkPower);
    CONFIG_MEMBER(schema, CombatBalance, hpPower);
    CONFIG_MEMBER(schema, CombatBalance, cpPerAtk);
    CONFIG_MEMBER(schema, CombatBalance, cpPerHp);
    CONFIG_MEMBER(schema, CombatBalance, cpPerAtkExpedition);
    CONFIG_MEMBER(schema, CombatBalance, cpPerHpExpedition);
    CONFIG_MEMBER(schema, CombatBalance, enemyHpCoef);
    CONFIG_MEMBER(schema, CombatBalance, enemyDmgCoef);
    CONFIG_MEMBER(schema, CombatBalance, maxEnemyCoinDrop);
    CONFIG_MEMBER(schema, CombatBalance, minCampaignKillReward);
    CONFIG_MEMBER(schema, CombatBalance, maxCampaignKillReward);
    CONFIG_MEMBER(schema, CombatBalance, expeditionCpLevelBlock);
    CONFIG_MEMBER(schema, CombatBalance, baseEnemyHealth);
    CONFIG_MEMBER(schema, CombatBalance, baseEnemyDamage);
    CONFIG_MEMBER(schema, CombatBalance, baseEnemySpeed);
    CONFIG_MEMBER(schema, CombatBalance, regenerateHealthPercentPerTick);
    CONFIG_MEMBER(schema, CombatBalance, minimumRegenerationHealthPerTick);
    CONFIG_MEMBER(schema, CombatBalance, reviveGemCost);
    CONFIG_MEMBER(schema, CombatBalance, alternativeSpawnTimer);
    CONFIG_MEMBER(schema, CombatBalance, alternativeSpawnMax);
    CONFIG_MEMBER(schema, CombatBalance, acidDamagePercentOfPlayerMaxHealth);
    CONFIG_MEMBER(schema, CombatBalance, globalEnemyHealthMultiplier);
    CONFIG_MEMBER(schema, CombatBalance, walkerHealthMultiplier);
    CONFIG_MEMBER(schema, CombatBalance, walkerDamageMultiplier);
    CONFIG_MEMBER(schema, CombatBalance, enemyPowerPercentIncrease);
    CONFIG_MEMBER(schema, CombatBalance, enemyWeights);
    CONFIG_MEMBER(schema, CombatBalance, maxAvailableEnemyAmounts);
}

}  // namespace game
