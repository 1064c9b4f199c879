/*
 * Defines the kinds of equipment bonus and the small record that pairs one with an item quality.
 */
#pragma once

#include "config/balance/QualityGrade.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// The explicit numbers keep each bonus's value fixed when entries are reordered or inserted.
enum class EquipmentBonus : int {
    None = 0,
    AtkIncrease = 1,
    HpIncrease = 2,
    FireRateIncrease = 3,
    UltimateCooldownDecrease = 4,
    HarvestSpeedIncrease = 5,
    MovementSpeedIncrease = 6,
    IncreasedExplosionArea = 7,
    IncreasedExplosionDamage = 8,
    IncreasedDroneDamage = 9,
    IncreasedDroneFireRate = 10,
    IncreasedAdrenalineDuration = 11,
    IncreasedAdrenalinePower = 12,
    IncreasedDamage = 13,
    IncreasedDroneDuration = 14,
    IncreasePlacedExplosiveDamage = 15,
};

// One bonus tier of an item quality: the tier's quality and the bonus it unlocks.
struct BonusState {
    ItemQuality quality = ItemQuality::Common;
    EquipmentBonus bonus = EquipmentBonus::None;

    // Compares both fields, so the same bonus at another quality is a different state.
    friend bool operator==(const BonusState&, const BonusState&) = default;

    static void Describe(engine::Schema<BonusState>& schema);
};

}  // namespace game
