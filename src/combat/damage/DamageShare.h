#pragma once

#include <cstdint>

#include "config/balance/BalanceMath.h"

namespace game {

// damage + damage × share, rounded half to even from the float product; a NaN or huge share
// saturates instead of wrapping.
inline std::int32_t WithShare(std::int32_t damage, float share) {
    const float value = static_cast<float>(damage);
    return balance::RoundHalfEven(value * share + value);
}

}  // namespace game
