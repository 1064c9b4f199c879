#pragma once

namespace game {

// The shop's crate kinds, by the numbers records store.
enum class CrateType : int {
    Simple = 0,
    Better = 1,
    Best = 2,
    FineCrate = 3,
    GreatCrate = 4,
    PowerfulCrate = 5,
    R_PowerfulCrate = 6,
};

}  // namespace game
