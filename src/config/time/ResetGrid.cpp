#include "config/time/ResetGrid.h"

namespace game::ResetGrid {

std::int64_t FirstBoundaryAfter(std::int64_t anchor, std::int64_t period, std::int64_t value) {
    const std::int64_t offset = value - anchor;
    std::int64_t periods = offset / period;
    if (offset % period != 0 && offset < 0) {
        --periods;  // round toward the earlier boundary, not toward the anchor
    }
    return anchor + (periods + 1) * period;
}

}  // namespace game::ResetGrid
