#pragma once

namespace game {

// A player stat; the value is also its key in the stat tables.
enum class PlayerStatTypeId {
    ItemFind = 0,
    Armor = 1,
    CritRate = 2,
    MovementSpeed = 3,
    ATK = 4,
    CrondelToolSpeed = 5,
    HP = 6,
    None = 7,
    KillCoins = 8,
    KillPowerup = 9,
    IgnoreUltimateCooldown = 10,
    ExtraEquipmentFromChest = 11,
    KillDropScrap = 12,
    ExtraResources = 13,
    KillDecreaseCooldown = 14,
};

}  // namespace game
