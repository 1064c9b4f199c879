/*
 * Accepts a gain by an exact match of its source against a short fixed list.
 */
#include "items/tracker/RaceEventCollectingStrategy.h"

#include <algorithm>
#include <array>

#include "foundation/contracts/config/ITimeService.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> CountedSources{"harvesting",
                                                         "expedition_bonus_multiplier", "debug"};

}  // namespace

bool RaceEventCollectingStrategy::Counts(std::string_view source) const {
    // The connection is asked about afresh for each listed source, and not at all for others.
    return std::ranges::find(CountedSources, source) != CountedSources.end() &&
           timeService_.HasConnection();
}

}  // namespace game
