/*
 * Converts and adds tick counts for TimeSpan, stopping at the ends of int64 instead of
 * overflowing.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::detail {

// Nearest integer tick count, saturating; NaN gives 0.
inline std::int64_t SaturatingTicks(double ticks) {
    if (std::isnan(ticks)) {
        return 0;
    }
    // As a double this is exactly 2^63, one above the int64 maximum.
    constexpr double limit = 9.2233720368547758e18;
    if (ticks >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (ticks <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return std::llround(ticks);
}

inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Overflow needs operands of equal sign, so b tells which end was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace engine::detail
