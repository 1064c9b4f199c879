/*
 * Computes drop weights, combat multipliers and rewards from configured coefficients. The three
 * weight formulas meet in Weights, which feeds both the quality roll and the reported quality
 * data, so the two work from the same numbers. Describe exposes the coefficients to the schema.
 */
#include "config/balance/BonusBalance.h"

#include <cstdint>

#include "config/balance/BalanceMath.h"
#include "engine/math/Mathf.h"
#include "engine/schema/MemberField.h"

namespace game {

// Widened before multiplying, so a large product is clamped instead of overflowing: level 3000000
// at 1000 per level gives 3000000000, returned as 2147483647.
int BonusBalance::GetExpeditionItemFind(int expeditionLevel) const {
    return balance::SaturateToInt(static_cast<std::int64_t>(expeditionLevel) *
                                  itemFindPerExpeditionLevel);
}

// The fixed 10000 dominates at low item find: with exponent 0.5, an itemFind of 400 gives 20 +
// 10000 = 10020.
float BonusBalance::GetCommonWeight(int itemFind, bool isEncounter) const {
    const float exponent = isEncounter ? encounterWeightCoefCommon : weightCoefCommon;
    return engine::Mathf::Pow(static_cast<float>(itemFind), exponent) + 10000.0f;
}

// Only encounters have a base weight. With base 500 and both coefficients 2, an itemFind of 100
// weighs 700 in an encounter and 200 outside.
float BonusBalance::GetFineWeight(int itemFind, bool isEncounter) const {
    const float base = isEncounter ? encounterFineBaseWeight : 0.0f;
    const float perItemFind = isEncounter ? encounterWeightCoefFine : weightCoefFine;
    return base + perItemFind * static_cast<float>(itemFind);
}

float BonusBalance::GetGreatWeight(int itemFind, bool isEncounter) const {
    if (isEncounter) {
        return encounterGreatBaseWeight + encounterWeightCoefGreat * static_cast<float>(itemFind);
    }
    // Here the coefficient divides, while the encounter one multiplies, so raising weightCoefGreat
    // lowers the weight: 100 / 4 is 25, 100 / 5 is 20.
    return static_cast<float>(itemFind) / weightCoefGreat;
}

balance::QualityWeights BonusBalance::Weights(int itemFind, bool isEncounter) const {
    // The values are positional: common, fine, great must match the order QualityWeights expects.
    return {GetCommonWeight(itemFind, isEncounter), GetFineWeight(itemFind, isEncounter),
            GetGreatWeight(itemFind, isEncounter)};
}

ItemQuality BonusBalance::GetQuality(int itemFind, bool isEncounter) const {
    return balance::RollQuality(Weights(itemFind, isEncounter));
}

QualityDropData BonusBalance::GetQualityData(ItemQuality quality, int itemFind,
                                             bool isEncounter) const {
    return balance::QualityData(quality, Weights(itemFind, isEncounter));
}

float BonusBalance::GetDamageReductionMultiplier(int armorStat) const {
    // Armor counts twice in the divisor, so with a positive base the multiplier falls towards 0.5
    // as armor grows. Base 100 and armor 50 give 1 - 50 / 200 = 0.75. The 64-bit type keeps the
    // doubling from overflowing.
    const std::int64_t dilution = armorDilutionBase + 2 * static_cast<std::int64_t>(armorStat);
    return 1.0f - static_cast<float>(armorStat) / static_cast<float>(dilution);
}

float BonusBalance::GetCritChance(int critRate) const {
    const float rate = static_cast<float>(critRate);
    // baseCritChance is in percent, the result a fraction. Base 5, critRateCoef 100, exponent 0.5
    // and rate 100 give 0.05 + 100 / 210, about 0.526.
    return baseCritChance / 100.0f +
           rate / (critRateCoef + engine::Mathf::Pow(rate, critRateWeightMultiplier) + rate);
}

float BonusBalance::GetPerkDropChance(int itemFind) const {
    // Item find scales the base chance upwards: with exponent 1, an itemFind of 500 gives 1.5
    // times the base.
    return basePerkBoosterDropChance *
           (engine::Mathf::Pow(static_cast<float>(itemFind), perkBoosterCoef) / 1000.0f + 1.0f);
}

float BonusBalance::GetZombieKillReward(int itemFind) const {
    // The reward doubles when itemFind equals secondaryCoinCoeficent; main 10, secondary 200 and
    // itemFind 100 give 15.
    return mainCoinCoeficent * (static_cast<float>(itemFind) / secondaryCoinCoeficent + 1.0f);
}

// Members are listed by their C++ identifiers, so a new coefficient needs a line here besides its
// field.
void BonusBalance::Describe(engine::Schema<BonusBalance>& schema) {
    CONFIG_MEMBER(schema, BonusBalance, itemFindPerExpeditionLevel);
    CONFIG_MEMBER(schema, BonusBalance, weightCoefCommon);
    CONFIG_MEMBER(schema, BonusBalance, weightCoefFine);
    CONFIG_MEMBER(schema, BonusBalance, weightCoefGreat);
    CONFIG_MEMBER(schema, BonusBalance, armorDilutionBase);
    CONFIG_MEMBER(schema, BonusBalance, baseCritChance);
    CONFIG_MEMBER(schema, BonusBalance, critRateCoef);
    CONFIG_MEMBER(schema, BonusBalance, critRateWeightMultiplier);
    CONFIG_MEMBER(schema, BonusBalance, bonusBasePrice);
    CONFIG_MEMBER(schema, BonusBalance, bonusBaseMajorPrice);
    CONFIG_MEMBER(schema, BonusBalance, majorGemPrice);
    CONFIG_MEMBER(schema, BonusBalance, basePerkBoosterDropChance);
    CONFIG_MEMBER(schema, BonusBalance, perkBoosterCoef);
    CONFIG_MEMBER(schema, BonusBalance, powerupActiveTime);
    CONFIG_MEMBER(schema, BonusBalance, increaseDamagePowerup);
    CONFIG_MEMBER(schema, BonusBalance, increaseSpeedPowerup);
    CONFIG_MEMBER(schema, BonusBalance, mainCoinCoeficent);
    CONFIG_MEMBER(schema, BonusBalance, secondaryCoinCoeficent);
    CONFIG_MEMBER(schema, BonusBalance, encounterFineBaseWeight);
    CONFIG_MEMBER(schema, BonusBalance, encounterGreatBaseWeight);
    CONFIG_MEMBER(schema, BonusBalance, encounterWeightCoefCommon);
    CONFIG_MEMBER(schema, BonusBalance, encounterWeightCoefFine);
    CONFIG_MEMBER(schema, BonusBalance, encounterWeightCoefGreat);
}

}  // namespace game
