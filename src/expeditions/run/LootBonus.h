#pragma once

namespace game {

// A gathered amount with the loot bonus: the product in single precision, half to even; an
// amount the product would leave unchanged gains 1. A non-finite modifier counts as 1.
int AmountWithLootBonus(int amount, float lootModifier);

}  // namespace game
