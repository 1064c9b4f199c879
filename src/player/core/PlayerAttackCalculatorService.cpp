/*
 * Works out the player's attack from two helpers: FlatAttack adds up the absolute parts and
 * PercentageFactor turns percentages into a multiplier. The public methods combine them and round
 * once, at the end, so fractions are kept until then.
 */
#include "player/core/PlayerAttackCalculatorService.h"

#include "config/balance/BalanceMath.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "player/core/EquippedStats.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

PlayerAttackCalculatorService::PlayerAttackCalculatorService(IPlayerCoreFacade& playerCore,
                                                             ITrinketsFacade& trinketsFacade)
    : playerCore_(playerCore), trinketsFacade_(trinketsFacade) {}

// Percentages add up before they multiply: charms of 20 and an extra 10 give 1.3, not 1.2 * 1.1 =
// 1.32.
float PlayerAttackCalculatorService::PercentageFactor(float percentage) {
    const float charms = trinketsFacade_.CharmsCalculator().CalculateTotalBonus(
        PlayerStatTypeId::ATK, Modifier::Percentage);
    return (charms + percentage) / 100.0F + 1.0F;
}

float PlayerAttackCalculatorService::FlatAttack() {
    const float stat = playerCore_.Stats().GetStat(PlayerStatTypeId::ATK);
    const auto equipped = static_cast<float>(EquippedStats::OfCurrentPlayer().attack);
    const auto trinkets =
        static_cast<float>(trinketsFacade_.TrinketsCalculator().CalculateTotalAttackBonus());
    // Float addition depends on grouping, so regrouping could shift a sum that sits on a rounding
    // tie.
    return (stat + equipped) + trinkets;
}

// A flat attack of 50 with 25 percent charms gives 62.5, which rounds to 62.
std::int32_t PlayerAttackCalculatorService::CalculateTotalAttack() {
    return balance::RoundHalfEven(PercentageFactor(0.0F) * FlatAttack());
}

// The extra is added before the multiplier, so charms raise it too: 100 plus 10 at 1.2 gives 132.
std::int32_t PlayerAttackCalculatorService::CalculateCustomAttackFlat(std::int32_t flat) {
    return balance::RoundHalfEven(PercentageFactor(0.0F) *
                                  (FlatAttack() + static_cast<float>(flat)));
}

std::int32_t PlayerAttackCalculatorService::CalculateCustomAttackPercentage(float percentage) {
    return balance::RoundHalfEven(PercentageFactor(percentage) * FlatAttack());
}

std::int32_t PlayerAttackCalculatorService::CalculateAttackWithoutPercentage() {
    return balance::RoundHalfEven(FlatAttack());
}

}  // namespace game
