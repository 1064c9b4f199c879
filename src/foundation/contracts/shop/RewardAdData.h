#pragma once

#include <string>
#include <vector>

namespace game {

// The limit of one rewarded-ad placement: at most adLimit ads per reset interval (-1: none).
struct RewardAdData {
    std::string identifier;
    int adLimit = -1;
    std::vector<int> resetIntervals{-1};
};

}  // namespace game
