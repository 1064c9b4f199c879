/*
 * Numbers the skins explicitly, so reordering the enumerators changes no value.
 */
#pragma once

namespace game {

enum class SkinTypeId : int {
    Unknown = 0,
    Default = 1,
    Toxic = 2,
    Swimsuit = 3,
    Electric = 4,
    Barbarian = 5,
    Fire = 6,
    Zombie = 7,
    Cyber = 8,
    Cowboy = 9,
};

}  // namespace game
