/*
 * Turns item find into encounter drops: a quality roll, the odds of one quality, and a coin
 * amount. The three weight formulas feed Weights, which both GetQuality and GetQualityData use, so
 * the displayed odds and the actual roll rest on the same numbers. Coin drops are calculated
 * separately from item find alone.
 */
#include "config/balance/ExpeditionBalance.h"

#include "config/balance/BalanceMath.h"
#include "engine/math/Mathf.h"
#include "engine/schema/MemberField.h"

namespace game {

// The coefficient is an exponent here, unlike in the fine and great formulas. At the default 1, an
// item find of 100 gives 10100.
float ExpeditionBalance::GetCommonWeight(float itemFind) const {
    return engine::Mathf::Pow(itemFind, encounterCommonCoef) + 10000.0f;
}

// Linear in item find: 100 gives 2536 + 2 * 100 = 2736.
float ExpeditionBalance::GetFineWeight(float itemFind) const {
    return encounterFineBase + encounterFineCoef * itemFind;
}

// An item find of 100 gives 148 + 0.5 * 100 = 198.
float ExpeditionBalance::GetGreatWeight(float itemFind) const {
    return encounterGreatBase + encounterGreatCoef * itemFind;
}

balance::QualityWeights ExpeditionBalance::Weights(float itemFind) const {
    return {GetCommonWeight(itemFind), GetFineWeight(itemFind), GetGreatWeight(itemFind)};
}

ItemQuality ExpeditionBalance::GetQuality(float itemFind) const {
    return balance::RollQuality(Weights(itemFind));
}

QualityDropData ExpeditionBalance::GetQualityData(ItemQuality quality, float itemFind) const {
    return balance::QualityData(quality, Weights(itemFind));
}

// With the defaults, an item find of 100 gives 2500 * (0.2 + 1) = 3000 coins, and 0 gives the base
// 2500. The secondary coefficient is a divisor and must not be 0.
int ExpeditionBalance::GetCoinDrop(float itemFind) const {
    return balance::RoundHalfEven(encounterCoinBaseCoef *
                                  (itemFind / encounterCoinSecondaryCoef + 1.0f));
}

void ExpeditionBalance::Describe(engine::Schema<ExpeditionBalance>& schema) {
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterDaysDuration);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterResetDays);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterCommonCoef);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterFineCoef);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterGreatCoef);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterCoinBaseCoef);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterFineBase);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterGreatBase);
    CONFIG_MEMBER(schema, ExpeditionBalance, encounterCoinSecondaryCoef);
    CONFIG_MEMBER(schema, ExpeditionBalance, chanceToDropHealthFromEnemies);
    CONFIG_MEMBER(schema, ExpeditionBalance, healthDropRestoreHealth);
}

}  // namespace game
