#pragma once

namespace game {

// The side an actor or object fights for; saved and configured by number. Values are flags, so
// several combine into a team mask.
enum class Team {
    Neutral = 1,
    Player = 2,
    Enemy = 4,
};

constexpr Team operator|(Team a, Team b) {
    return static_cast<Team>(static_cast<int>(a) | static_cast<int>(b));
}

// True when the mask holds every flag of the team.
constexpr bool HasTeam(Team mask, Team team) {
    return (static_cast<int>(mask) & static_cast<int>(team)) == static_cast<int>(team);
}

}  // namespace game
