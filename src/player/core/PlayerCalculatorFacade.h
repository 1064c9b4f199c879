/*
 * Forwards each request to one of three calculators and keeps no result of its own. For a share of
 * combat power it first fetches the current attack or health total, then has the combat power
 * calculator weight it.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

// The three calculators behind one face.
class PlayerCalculatorFacade final : public IPlayerCalculatorFacade {
public:
    using Deps = engine::Deps<IPlayerAttackCalculatorService, IPlayerHealthCalculatorService,
                              IPlayerCombatPowerCalculatorService>;
    using Contracts = engine::Contracts<IPlayerCalculatorFacade>;

    PlayerCalculatorFacade(IPlayerAttackCalculatorService& attackCalculator,
                           IPlayerHealthCalculatorService& healthCalculator,
                           IPlayerCombatPowerCalculatorService& combatPowerCalculator)
        : attackCalculator_(attackCalculator),
          healthCalculator_(healthCalculator),
          combatPowerCalculator_(combatPowerCalculator) {}

    std::int32_t GetTotalAttack() override { return attackCalculator_.CalculateTotalAttack(); }
    std::int32_t GetTotalHealth() override { return healthCalculator_.CalculateTotalHealth(); }
    // The combat power calculator fetches attack and health itself, so this does not go through
    // the two getters above.
    std::int32_t GetTotalCombatPower() override {
        return combatPowerCalculator_.CalculateTotalCombatPower();
    }
    // A total attack of 50 with cpPerAtk at 3 gives 150; health plays no part.
    std::int32_t GetCombatPowerFromAttack() override {
        return combatPowerCalculator_.CalculateCombatPowerFromAttack(GetTotalAttack());
    }
    std::int32_t GetCombatPowerFromHealth() override {
        return combatPowerCalculator_.CalculateCombatPowerFromHealth(GetTotalHealth());
    }
    // Hands out the same calculator the getters use, so both routes follow the same rules.
    IPlayerCombatPowerCalculatorService& CombatPowerCalculator() override {
        return combatPowerCalculator_;
    }
    IPlayerHealthCalculatorService& HealthCalculator() override { return healthCalculator_; }
    IPlayerAttackCalculatorService& AttackCalculator() override { return attackCalculator_; }

private:
    // The facade does not own the calculators; they must outlive it.
    IPlayerAttackCalculatorService& attackCalculator_;
    IPlayerHealthCalculatorService& healthCalculator_;
    IPlayerCombatPowerCalculatorService& combatPowerCalculator_;
};

}  // namespace game
