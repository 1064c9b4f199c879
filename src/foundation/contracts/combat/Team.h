#pragma once

namespace game {

// The side an actor or object fights for; saved and configured by number.
enum class Team {
    Neutral = 1,
    Player = 2,
    Enemy = 4,
};

}  // namespace game
