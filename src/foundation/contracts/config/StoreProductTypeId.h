#pragma once

namespace game {

// Store products, saved and configured by number. Only the products the balance records name
// are listed here; the rest of the numbering belongs to the store.
enum class StoreProductTypeId : int {
    Unknown = 0,
    TripleDamage = 5,
    ScavengersBoost = 6,
    IncreasedLoot = 7,
    SkinsBattlepass_Outfit_01 = 70,
    SkinsBattlepass_Outfit_02 = 71,
    SkinsBattlepass_Outfit_03 = 72,
    SkinsBattlepass_Outfit_04 = 73,
    PiggyBank_01 = 75,
    PiggyBank_02 = 76,
};

}  // namespace game
