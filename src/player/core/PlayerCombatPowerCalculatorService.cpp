/*
 * Turns attack and health into combat power using the weights in the remote game config. The two
 * share methods do the weighting, CalculateCustomCombatPower adds the shares, and the remaining
 * methods differ in which inputs are current totals and which come from the caller.
 */
#include "player/core/PlayerCombatPowerCalculatorService.h"

#include <cstdint>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "engine/math/Mathf.h"
#include "player/core/IPlayerAttackCalculatorService.h"
#include "player/core/IPlayerHealthCalculatorService.h"

namespace game {

PlayerCombatPowerCalculatorService::PlayerCombatPowerCalculatorService(
    IConfigsService& configsService, IPlayerHealthCalculatorService& healthCalculator,
    IPlayerAttackCalculatorService& attackCalculator)
    : configsService_(configsService),
      healthCalculator_(healthCalculator),
      attackCalculator_(attackCalculator) {}

std::int32_t PlayerCombatPowerCalculatorService::CalculateCombatPowerFromAttack(
    std::int32_t currentAttack) {
    const int perAttack = configsService_.RemoteGameConfig().combatBalance.cpPerAtk;
    // Widening first keeps the product exact: 1,000,000 attack at 3,000 points is 3,000,000,000,
    // which then saturates to 2,147,483,647.
    return balance::SaturateToInt(static_cast<std::int64_t>(currentAttack) * perAttack);
}

std::int32_t PlayerCombatPowerCalculatorService::CalculateCombatPowerFromHealth(
    std::int32_t currentHealth) {
    const int perHealth = configsService_.RemoteGameConfig().combatBalance.cpPerHp;
    return balance::SaturateToInt(static_cast<std::int64_t>(currentHealth) * perHealth);
}

// With cpPerAtk 3 and cpPerHp 1, attack 50 and health 200 give 150 + 200 = 350. The sum saturates
// again because two shares within range can still exceed it together.
std::int32_t PlayerCombatPowerCalculatorService::CalculateCustomCombatPower(
    std::int32_t currentAttack, std::int32_t currentHealth) {
    return engine::Mathf::SaturatingAdd(CalculateCombatPowerFromAttack(currentAttack),
                                        CalculateCombatPowerFromHealth(currentHealth));
}

std::int32_t PlayerCombatPowerCalculatorService::CalculateTotalCombatPower() {
    const std::int32_t attack = attackCalculator_.CalculateTotalAttack();
    return CalculateCustomCombatPower(attack, healthCalculator_.CalculateTotalHealth());
}

// Recomputes the full total on each call, so a caller with many thresholds does better to fetch
// the total once.
bool PlayerCombatPowerCalculatorService::HaveEnoughCombatPower(std::int32_t combatPower) {
    return CalculateTotalCombatPower() >= combatPower;
}

// Returns the whole power, current attack included, unlike CalculateCombatPowerFromHealth, which
// gives the health share alone.
std::int32_t PlayerCombatPowerCalculatorService::CalculateCombatPowerFromCustomHealth(
    std::int32_t customHealth) {
    return CalculateCustomCombatPower(attackCalculator_.CalculateTotalAttack(), customHealth);
}

std::int32_t PlayerCombatPowerCalculatorService::CalculateCombatPowerFromCustomAttack(
    std::int32_t customAttack) {
    return CalculateCustomCombatPower(customAttack, healthCalculator_.CalculateTotalHealth());
}

}  // namespace game
