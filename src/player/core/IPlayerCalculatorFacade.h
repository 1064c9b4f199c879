/*
 * Gives callers one interface for the player's attack, health and combat power, as ready totals or
 * through the calculators behind them.
 */
#pragma once

#include <cstdint>

#include "player/core/IPlayerAttackCalculatorService.h"
#include "player/core/IPlayerCombatPowerCalculatorService.h"
#include "player/core/IPlayerHealthCalculatorService.h"

namespace game {

// The player's totals, recomputed from stats, equipment, trinkets and charms on every call.
class IPlayerCalculatorFacade {
public:
    virtual ~IPlayerCalculatorFacade() = default;
    virtual std::int32_t GetTotalAttack() = 0;
    virtual std::int32_t GetTotalHealth() = 0;
    virtual std::int32_t GetTotalCombatPower() = 0;
    virtual std::int32_t GetCombatPowerFromAttack() = 0;
    virtual std::int32_t GetCombatPowerFromHealth() = 0;
    // The getters above take no arguments; what-if values, such as the attack with extra base
    // attack, are reached through these references.
    virtual IPlayerCombatPowerCalculatorService& CombatPowerCalculator() = 0;
    virtual IPlayerHealthCalculatorService& HealthCalculator() = 0;
    virtual IPlayerAttackCalculatorService& AttackCalculator() = 0;
};

}  // namespace game
