/*
 * Numbers the trinket rarities from 1 to 26 without gaps, with 0 for none. The TrinketsBalance
 * constructor casts table positions to these values, so both must keep the same order.
 */
#pragma once

namespace game {

enum class TrinketsRarity : int {
    None = 0,
    Green = 1,
    Green_1 = 2,
    Blue = 3,
    Blue_1 = 4,
    Blue_2 = 5,
    Blue_3 = 6,
    Purple = 7,
    Purple_1 = 8,
    Purple_2 = 9,
    Purple_3 = 10,
    Purple_T1 = 11,
    Purple_T1_1 = 12,
    Purple_T1_2 = 13,
    Purple_T1_3 = 14,
    Gold = 15,
    Gold_1 = 16,
    Gold_2 = 17,
    Gold_3 = 18,
    Gold_T1 = 19,
    Gold_T1_1 = 20,
    Gold_T1_2 = 21,
    Gold_T1_3 = 22,
    Gold_T2 = 23,
    Gold_T2_1 = 24,
    Gold_T2_2 = 25,
    Gold_T2_3 = 26,
};

}  // namespace game
