#pragma once

namespace game {

// The attack and health the current player's worn pieces add up to; none without a player.
struct EquippedStats {
    int attack = 0;
    int health = 0;

    static EquippedStats OfCurrentPlayer();
};

}  // namespace game
