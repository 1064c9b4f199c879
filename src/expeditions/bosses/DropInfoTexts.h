#pragma once

#include <string>

namespace game {

class BonusBalance;
class ExpeditionBalance;

// What a level card's drop information popup reads, for a regular or a boss level.
struct DropInfoTexts {
    std::string main;
    std::string coins;
    std::string common;
    std::string fine;
    std::string great;
    std::string perk;

    struct Player {
        float itemFind = 0.0F;
        float killCoins = 0.0F;
    };
    // level: the card's global level number, or for a boss level the completed levels.
    static DropInfoTexts Compute(const BonusBalance& bonus, const ExpeditionBalance& expedition,
                                 const Player& player, bool boss, int level, int enemyKills);
};

}  // namespace game
