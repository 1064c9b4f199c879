#pragma once

#include <vector>

#include "config/balance/EnemyWeight.h"
#include "engine/schema/Schema.h"

namespace game {

class CombatWeaponConfig;
class ExpeditionZoneConfigEditor;
class UltimateWeaponConfig;

// Tunable numbers of combat, with the enemy-strength and combat-power formulas.
class CombatBalance {
public:
    float baseCritDamageMultiplier = 1.5f;
    float enemyRangeMultiplier = 1.5f;
    int playerBaseHealth = 100;
    float playerCombatView = 20.0f;
    float atkPower = 0.01f;
    float hpPower = 1.0f;
    int cpPerAtk = 4;
    int cpPerHp = 2;
    int cpPerAtkExpedition = 2;
    int cpPerHpExpedition = 4;
    float enemyHpCoef = 13.0f;
    float enemyDmgCoef = 4.0f;
    int maxEnemyCoinDrop = 4;
    int minCampaignKillReward = 20;
    int maxCampaignKillReward = 25;
    int expeditionCpLevelBlock = 3;
    int baseEnemyHealth = 50;
    int baseEnemyDamage = 10;
    float baseEnemySpeed = 1.2f;
    float regenerateHealthPercentPerTick = 0.03f;
    int minimumRegenerationHealthPerTick = 10;
    int reviveGemCost = 30;
    float alternativeSpawnTimer = 5.0f;
    int alternativeSpawnMax = 3;
    float acidDamagePercentOfPlayerMaxHealth = 0.012f;
    float globalEnemyHealthMultiplier = 1.0f;
    float walkerHealthMultiplier = 1.0f;
    float walkerDamageMultiplier = 1.0f;
    std::vector<int> enemyPowerPercentIncrease;
    std::vector<EnemyWeight> enemyWeights;
    std::vector<MaxAvailableEnemyAmount> maxAvailableEnemyAmounts;

    CombatBalance();

    // (atkPower * totalAtk + 1) * the weapon's base damage, rounded half to even: a combat
    // weapon's damage per bullet, an ultimate's GetDamage().
    int GetWeaponDamage(int baseDamage, int totalAtk) const;
    int GetWeaponDamage(const CombatWeaponConfig& config, int totalAtk) const;
    int GetWeaponDamage(const UltimateWeaponConfig& config, int totalAtk) const;
    // 100 plus the level's extra power in percent; levels past the table take its last entry.
    int GetLevelPercentBoost(int level) const;
    int GetEnemyHealth(float healthMultiplier, int level) const;
    float GetEnemyDamage(float damageMultiplier, int level) const;
    // A share of the player's maximum health, at least 1 and at most that health, truncated.
    int GetAcidDamageAmount(int playerMaxHealth) const;
    // Combat power needed for a level (0-based index) of a zone: none for the first levels of
    // the first zone; a level outside the zone logs a warning and needs none.
    int GetExpeditionRequiredCP(int level, const ExpeditionZoneConfigEditor& zoneConfig) const;
    // Combat power that an enemy of that level stands for.
    int GetExpeditionRequiredCP(float healthMultiplier, int enemyLevel) const;

    static void Describe(engine::Schema<CombatBalance>& schema);

private:
    float EnemyStrength(float coefficient, int baseValue, float multiplier, int level) const;
};

}  // namespace game
