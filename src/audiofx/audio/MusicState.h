#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The moods the game asks the music for. The music system is driven by these names, so the
// authored states carry exactly them.
enum class MusicState : std::int32_t {
    Combat = 0,
    PreCombat = 1,
    Driving = 2,
    Explore = 3,
    CombatFast = 4,
    Inventory = 5,
    Shop = 6,
    Sad = 7,
    Mall = 8,
    BattlePass = 9,
};

constexpr std::string_view MusicStateName(MusicState state) {
    switch (state) {
        case MusicState::Combat:
            return "Combat";
        case MusicState::PreCombat:
            return "PreCombat";
        case MusicState::Driving:
            return "Driving";
        case MusicState::Explore:
            return "Explore";
        case MusicState::CombatFast:
            return "CombatFast";
        case MusicState::Inventory:
            return "Inventory";
        case MusicState::Shop:
            return "Shop";
        case MusicState::Sad:
            return "Sad";
        case MusicState::Mall:
            return "Mall";
        case MusicState::BattlePass:
            return "BattlePass";
    }
    return {};
}

}  // namespace game
