/*
 * Declares the combat power calculator, which sits on top of the attack and health calculators and
 * reads its weights from the config service. It stores only references, so new weights or totals
 * take effect on the next call.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "player/core/IPlayerCombatPowerCalculatorService.h"

namespace game {

class IConfigsService;
class IPlayerAttackCalculatorService;
class IPlayerHealthCalculatorService;

// Combat power = attack * cpPerAtk + health * cpPerHp, saturating at the int range.
class PlayerCombatPowerCalculatorService final : public IPlayerCombatPowerCalculatorService {
public:
    using Deps = engine::Deps<IConfigsService, IPlayerHealthCalculatorService,
                              IPlayerAttackCalculatorService>;
    using Contracts = engine::Contracts<IPlayerCombatPowerCalculatorService>;

    PlayerCombatPowerCalculatorService(IConfigsService& configsService,
                                       IPlayerHealthCalculatorService& healthCalculator,
                                       IPlayerAttackCalculatorService& attackCalculator);

    std::int32_t CalculateTotalCombatPower() override;
    // The two share methods weight just the number passed in and do not ask the other calculators.
    std::int32_t CalculateCombatPowerFromAttack(std::int32_t currentAttack) override;
    std::int32_t CalculateCombatPowerFromHealth(std::int32_t currentHealth) override;
    bool HaveEnoughCombatPower(std::int32_t combatPower) override;
    std::int32_t CalculateCustomCombatPower(std::int32_t currentAttack,
                                            std::int32_t currentHealth) override;
    // These two replace one input and take the other from its current total, which suits a
    // comparison with CalculateTotalCombatPower.
    std::int32_t CalculateCombatPowerFromCustomHealth(std::int32_t customHealth) override;
    std::int32_t CalculateCombatPowerFromCustomAttack(std::int32_t customAttack) override;

private:
    // The config service is kept rather than the weights, so they are read anew each time.
    IConfigsService& configsService_;
    IPlayerHealthCalculatorService& healthCalculator_;
    IPlayerAttackCalculatorService& attackCalculator_;
};

}  // namespace game
