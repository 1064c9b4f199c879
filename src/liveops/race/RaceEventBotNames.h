#pragma once

#include <string>
#include <vector>

namespace game {

// The bots' nicknames: one table for the run, shuffled in place on every draw, never saved.
class RaceEventBotNames {
public:
    static constexpr int kCount = 472;
    // The first count names after shuffling the table.
    static std::vector<std::string> Get(int count);
    static std::vector<std::string>& Table();
};

}  // namespace game
