#pragma once

namespace game {

class Resource;
struct Equipment;

// The records of the equipment crafting events. They point at the inventory's own objects and
// are read during the send only.

// An upgrade: the piece at its new level, the summed prices and the two stocks after paying.
struct EquipmentUpgradeData {
    const game::Equipment* Equipment = nullptr;
    int RequiredCoins = 0;
    int RequiredScrap = 0;
    const Resource* SoftCurrency = nullptr;
    const Resource* Scrap = nullptr;
    bool IsMaxUp = false;
};

// A level down to level 1 and what it gave back.
struct EquipmentLevelDownData {
    const game::Equipment* Equipment = nullptr;
    int LevelBeforeAction = 0;
    const Resource* Coins = nullptr;
    const Resource* Material = nullptr;
    int RefundCoins = 0;
    int RefundScrap = 0;
};

// A downgrade to grade I at level 1 and what it gave back.
struct EquipmentDowngradeData {
    const game::Equipment* Equipment = nullptr;
    int UpgradeLevelBeforeAction = 0;
    const Resource* SoftCurrency = nullptr;
    const Resource* Material = nullptr;
    const Resource* Token = nullptr;
    int RefundCoins = 0;
    int RefundScrap = 0;
    int RefundTokenCount = 0;
};

}  // namespace game
