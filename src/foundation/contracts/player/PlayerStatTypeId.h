/*
 * Numbers the player stats from 0 to 21 and gives each number its text name. The enum fixes the
 * numbers, and the EnumInfo specialization repeats every stat as a row of number and name. Both
 * must change together when a stat is added.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// A player stat; the value is also its key in the stat tables.
enum class PlayerStatTypeId {
    // Zero is a real stat, so a value-initialized id reads as ItemFind and not as None.
    ItemFind = 0,
    Armor = 1,
    CritRate = 2,
    MovementSpeed = 3,
    ATK = 4,
    CrondelToolSpeed = 5,
    HP = 6,
    // Sits in the middle of the range, so a loop over all the numbers meets it at 7 and has to
    // skip it if it wants real stats only.
    None = 7,
    KillCoins = 8,
    KillPowerup = 9,
    IgnoreUltimateCooldown = 10,
    ExtraEquipmentFromChest = 11,
    KillDropScrap = 12,
    ExtraResources = 13,
    KillDecreaseCooldown = 14,
    CriticalDamageMultiplier = 15,
    DoubleResourceDamageChance = 16,
    KillDropsGems = 17,
    DamageAddition = 18,
    DamageToBossesMultiplier = 19,
    IncomingDamage = 20,
    // A new stat takes 22; inserting one earlier and shifting the rest would make existing table
    // keys point at other stats.
    RicochetChance = 21,
};

template <>
struct EnumInfo<PlayerStatTypeId> {
    // One row per enumerator, None included, in number order. Raise 22 with each added row; a size
    // larger than the rows leaves trailing entries of ItemFind with an empty name.
    static constexpr std::array<std::pair<PlayerStatTypeId, std::string_view>, 22> entries{{
        {PlayerStatTypeId::ItemFind, "ItemFind"},
        {PlayerStatTypeId::Armor, "Armor"},
        {PlayerStatTypeId::CritRate, "CritRate"},
        {PlayerStatTypeId::MovementSpeed, "MovementSpeed"},
        {PlayerStatTypeId::ATK, "ATK"},
        {PlayerStatTypeId::CrondelToolSpeed, "CrondelToolSpeed"},
        {PlayerStatTypeId::HP, "HP"},
        {PlayerStatTypeId::None, "None"},
        {PlayerStatTypeId::KillCoins, "KillCoins"},
        {PlayerStatTypeId::KillPowerup, "KillPowerup"},
        {PlayerStatTypeId::IgnoreUltimateCooldown, "IgnoreUltimateCooldown"},
        {PlayerStatTypeId::ExtraEquipmentFromChest, "ExtraEquipmentFromChest"},
        {PlayerStatTypeId::KillDropScrap, "KillDropScrap"},
        {PlayerStatTypeId::ExtraResources, "ExtraResources"},
        {PlayerStatTypeId::KillDecreaseCooldown, "KillDecreaseCooldown"},
        {PlayerStatTypeId::CriticalDamageMultiplier, "CriticalDamageMultiplier"},
        {PlayerStatTypeId::DoubleResourceDamageChance, "DoubleResourceDamageChance"},
        {PlayerStatTypeId::KillDropsGems, "KillDropsGems"},
        {PlayerStatTypeId::DamageAddition, "DamageAddition"},
        {PlayerStatTypeId::DamageToBossesMultiplier, "DamageToBossesMultiplier"},
        {PlayerStatTypeId::IncomingDamage, "IncomingDamage"},
        {PlayerStatTypeId::RicochetChance, "RicochetChance"},
    }};
};

}  // namespace game
