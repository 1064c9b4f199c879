/*
 * Holds the default tuning for item find, quality weights, armor, critical hits, perk boosters and
 * kill rewards, and declares the formulas that use it. The queries are const and take a player's
 * stat or item find as an argument, so the public fields are the only state an instance carries.
 * The quality queries also take an encounter flag that selects between the two sets of
 * coefficients.
 */
#pragma once

#include "config/balance/QualityDropData.h"
#include "config/balance/QualityGrade.h"
#include "config/balance/QualityRoll.h"
#include "engine/schema/Schema.h"

namespace game {

// Item-find, armor, critical-hit, perk-booster and kill-reward tuning with its formulas. The
// encounter coefficients replace the plain ones for drops from encounters.
class BonusBalance {
public:
    int itemFindPerExpeditionLevel = 10;
    float weightCoefCommon = 1.35f;
    float weightCoefFine = 1.5f;
    float weightCoefGreat = 8.0f;
    int armorDilutionBase = 500;
    float baseCritChance = 2.0f;
    float critRateCoef = 1000.0f;
    float critRateWeightMultiplier = 1.2f;
    int bonusBasePrice = 100;
    int bonusBaseMajorPrice = 1;
    int majorGemPrice = 500;
    float basePerkBoosterDropChance = 1.5f;
    float perkBoosterCoef = 1.05f;
    float powerupActiveTime = 30.0f;
    float increaseDamagePowerup = 0.5f;
    float increaseSpeedPowerup = 0.3f;
    float mainCoinCoeficent = 45.0f;
    float secondaryCoinCoeficent = 500.0f;
    // The encounter defaults equal those of ExpeditionBalance (2536, 148, 1, 2 and 0.5) but are
    // separate fields, so a change here does not reach that class.
    float encounterFineBaseWeight = 2536.0f;
    float encounterGreatBaseWeight = 148.0f;
    float encounterWeightCoefCommon = 1.0f;
    float encounterWeightCoefFine = 2.0f;
    float encounterWeightCoefGreat = 0.5f;

    int GetExpeditionItemFind(int expeditionLevel) const;
    float GetCommonWeight(int itemFind, bool isEncounter) const;
    float GetFineWeight(int itemFind, bool isEncounter) const;
    float GetGreatWeight(int itemFind, bool isEncounter) const;
    ItemQuality GetQuality(int itemFind, bool isEncounter) const;
    QualityDropData GetQualityData(ItemQuality quality, int itemFind, bool isEncounter) const;
    float GetDamageReductionMultiplier(int armorStat) const;
    float GetCritChance(int critRate) const;
    float GetPerkDropChance(int itemFind) const;
    float GetZombieKillReward(int itemFind) const;

    static void Describe(engine::Schema<BonusBalance>& schema);

private:
    // Bundles the three weights into the one value that balance::RollQuality and
    // balance::QualityData take.
    balance::QualityWeights Weights(int itemFind, bool isEncounter) const;
};

}  // namespace game
