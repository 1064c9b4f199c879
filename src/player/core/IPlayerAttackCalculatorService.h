#pragma once

#include <cstdint>

namespace game {

// The player's attack: stats, worn equipment and trinkets, times the charm percentage.
class IPlayerAttackCalculatorService {
public:
    virtual ~IPlayerAttackCalculatorService() = default;
    virtual std::int32_t CalculateTotalAttack() = 0;
    // The attack with `flat` more base attack.
    virtual std::int32_t CalculateCustomAttackFlat(std::int32_t flat) = 0;
    // The attack with `percentage` more percent on top of the charms'.
    virtual std::int32_t CalculateCustomAttackPercentage(float percentage) = 0;
    virtual std::int32_t CalculateAttackWithoutPercentage() = 0;
};

}  // namespace game
