/*
 * Multiplies and rounds one amount, then makes sure the bonus shows even on small amounts.
 */
#include "expeditions/run/LootBonus.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace game {

int AmountWithLootBonus(int amount, float lootModifier) {
    if (!std::isfinite(lootModifier)) {
        engine::log::Error(
            "The remote lootModifier is not a finite number; the loot bonus "
            "counts it as 1");
        lootModifier = 1.0F;
    }
    const float product = lootModifier * static_cast<float>(amount);
    const int rounded = engine::Mathf::RoundToInt(product);
    // With a modifier of 1.25, 10 gives 12.5 and rounds to 12, while 1 gives 1.25, rounds back to
    // 1 and so becomes 2. An amount of 0 also becomes 1, and the addition cannot overflow at the
    // largest int.
    return rounded != amount ? rounded : engine::Mathf::SaturatingAdd(amount, 1);
}

}  // namespace game
