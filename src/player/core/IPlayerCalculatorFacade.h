#pragma once

#include <cstdint>

namespace game {

// The player's totals computed from stats and equipment.
class IPlayerCalculatorFacade {
public:
    virtual ~IPlayerCalculatorFacade() = default;
    virtual std::int32_t GetTotalHealth() = 0;
};

}  // namespace game
