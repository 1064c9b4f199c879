/*
 * Pairs the EquipmentBonus enumerators with their spelled-out names in a compile-time table, which
 * code working through EnumInfo can search in either direction. The table is a static constexpr
 * member, so it needs no start-up step and can be included from several source files.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/balance/EquipmentBonus.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

template <>
struct EnumInfo<EquipmentBonus> {
    // The size is written by hand and has to follow the list: one entry too many does not compile,
    // while one too few leaves a value-initialised pair with an empty name at the end.
    static constexpr std::array<std::pair<EquipmentBonus, std::string_view>, 16> entries{{
        {EquipmentBonus::None, "None"},
        {EquipmentBonus::AtkIncrease, "AtkIncrease"},
        {EquipmentBonus::HpIncrease, "HpIncrease"},
        {EquipmentBonus::FireRateIncrease, "FireRateIncrease"},
        {EquipmentBonus::UltimateCooldownDecrease, "UltimateCooldownDecrease"},
        {EquipmentBonus::HarvestSpeedIncrease, "HarvestSpeedIncrease"},
        {EquipmentBonus::MovementSpeedIncrease, "MovementSpeedIncrease"},
        {EquipmentBonus::IncreasedExplosionArea, "IncreasedExplosionArea"},
        {EquipmentBonus::IncreasedExplosionDamage, "IncreasedExplosionDamage"},
        {EquipmentBonus::IncreasedDroneDamage, "IncreasedDroneDamage"},
        {EquipmentBonus::IncreasedDroneFireRate, "IncreasedDroneFireRate"},
        {EquipmentBonus::IncreasedAdrenalineDuration, "IncreasedAdrenalineDuration"},
        {EquipmentBonus::IncreasedAdrenalinePower, "IncreasedAdrenalinePower"},
        {EquipmentBonus::IncreasedDamage, "IncreasedDamage"},
        {EquipmentBonus::IncreasedDroneDuration, "IncreasedDroneDuration"},
        {EquipmentBonus::IncreasePlacedExplosiveDamage, "IncreasePlacedExplosiveDamage"},
    }};
};

}  // namespace game
