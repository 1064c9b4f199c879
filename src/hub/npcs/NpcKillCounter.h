#pragma once

#include <algorithm>

namespace game {

// The kills a bubble shows: never below none, never above the requirement.
constexpr int KillsShown(int kills, int requiresKills) {
    return std::clamp(kills, 0, std::max(requiresKills, 0));
}

}  // namespace game
