#pragma once

#include <cstdint>

namespace game {

// Combat power: attack and health weighted by the balance's points per attack and per health.
class IPlayerCombatPowerCalculatorService {
public:
    virtual ~IPlayerCombatPowerCalculatorService() = default;
    virtual std::int32_t CalculateTotalCombatPower() = 0;
    virtual std::int32_t CalculateCombatPowerFromAttack(std::int32_t currentAttack) = 0;
    virtual std::int32_t CalculateCombatPowerFromHealth(std::int32_t currentHealth) = 0;
    // Equal is enough.
    virtual bool HaveEnoughCombatPower(std::int32_t combatPower) = 0;
    virtual std::int32_t CalculateCustomCombatPower(std::int32_t currentAttack,
                                                    std::int32_t currentHealth) = 0;
    virtual std::int32_t CalculateCombatPowerFromCustomHealth(std::int32_t customHealth) = 0;
    virtual std::int32_t CalculateCombatPowerFromCustomAttack(std::int32_t customAttack) = 0;
};

}  // namespace game
