/*
 * Declares encounter timing, drop coefficients and health pickup values, with const queries that
 * derive weights, qualities and coins from a float item find.
 */
#pragma once

#include "config/balance/QualityDropData.h"
#include "config/balance/QualityGrade.h"
#include "config/balance/QualityRoll.h"
#include "engine/schema/Schema.h"

namespace game {

// Encounter drops of expeditions: quality weights by item find, coin drops and health pickups.
class ExpeditionBalance {
public:
    int encounterDaysDuration = 1;
    int encounterResetDays = 1;
    // Used as an exponent on item find, while the fine and great coefficients multiply it, so a
    // small change here weighs far more.
    float encounterCommonCoef = 1.0f;
    float encounterFineCoef = 2.0f;
    float encounterGreatCoef = 0.5f;
    float encounterCoinBaseCoef = 2500.0f;
    float encounterFineBase = 2536.0f;
    float encounterGreatBase = 148.0f;
    // The item find at which the coin drop reaches twice its base amount.
    float encounterCoinSecondaryCoef = 500.0f;
    float chanceToDropHealthFromEnemies = 0.1f;
    float healthDropRestoreHealth = 0.5f;

    float GetCommonWeight(float itemFind) const;
    float GetFineWeight(float itemFind) const;
    float GetGreatWeight(float itemFind) const;
    ItemQuality GetQuality(float itemFind) const;
    QualityDropData GetQualityData(ItemQuality quality, float itemFind) const;
    int GetCoinDrop(float itemFind) const;

    static void Describe(engine::Schema<ExpeditionBalance>& schema);

private:
    // The single source of weights for both the roll and the reported percentages.
    balance::QualityWeights Weights(float itemFind) const;
};

}  // namespace game
