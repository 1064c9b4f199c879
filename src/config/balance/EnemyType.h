#pragma once

namespace game {

// Flags; 0 means no type given. Saved and configured by number.
enum class EnemyType : int {
    Walker = 2,
    Jumper = 4,
    Tank = 8,
    Exploder = 16,
    Spitter = 32,
    TrainBoss = 64,
    HotelBoss = 128,
    Electric = 256,
    ShoppingMallBoss = 512,
    MilitaryBoss = 1024,
    MuseumBoss = 2048,
    MovieStudioBoss = 4096,
};

}  // namespace game
