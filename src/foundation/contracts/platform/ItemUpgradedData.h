#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One upgrade of something the player owns (a building repaired, a tool raised): its kind,
// the action, its analytics name, the levels, what it cost and the damage before and after.
struct ItemUpgradedData {
    std::string itemKind;
    std::string action;
    std::string name;
    int previousLevel = 0;
    int nextLevel = 0;
    std::vector<std::pair<std::string, int>> spentResources;
    int previousDamage = 0;
    int nextDamage = 0;
};

}  // namespace game
