#pragma once

#include <cstdint>

namespace game {

// The player's maximum health: the base health, stats, worn equipment and trinkets.
class IPlayerHealthCalculatorService {
public:
    virtual ~IPlayerHealthCalculatorService() = default;
    virtual std::int32_t CalculateTotalHealth() = 0;
    virtual std::int32_t CalculateHealthWithoutPercentage() = 0;
};

}  // namespace game
