#pragma once

#include <cstdint>

namespace game {

// What a harvest-tool swing hands its target.
struct HarvestingHitInfo {
    std::int32_t dealerLevel = 0;  // the hitter's tool level
    std::int32_t damage = 0;
};

}  // namespace game
