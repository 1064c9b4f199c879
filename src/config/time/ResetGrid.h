#pragma once

#include <cstdint>

namespace game::ResetGrid {

// Reset boundaries lie at anchor + k x period for every whole k (period > 0, any unit). The
// first boundary strictly after value; exact for values before the anchor too.
std::int64_t FirstBoundaryAfter(std::int64_t anchor, std::int64_t period, std::int64_t value);

// The boundary equal to value or the first one after it.
inline std::int64_t BoundaryAtOrAfter(std::int64_t anchor, std::int64_t period,
                                      std::int64_t value) {
    return FirstBoundaryAfter(anchor, period, value - 1);
}

}  // namespace game::ResetGrid
