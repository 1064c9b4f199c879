#pragma once

#include <vector>

#include "persistence/records/GameSaveData.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

// Adds what a legacy main record held to records that already exist, keeping what they hold:
// lists gain the entries they lack, flags once set stay set and amounts of one resource add up.
// Nothing here saves.
class LegacyProgressMerge {
public:
    // Where a main record's resources, weapons and weapon upgrades live: the inventory record,
    // or the main record's own members before they moved there.
    struct Holdings {
        std::vector<ResourceInfo>& resources;
        std::vector<WeaponSaveData>& weapons;
        std::vector<WeaponActionData>& weaponUpgrades;
        NullableText& currentWeaponId;
    };

    // The story and world members of `converted`, the legacy record in the newer form.
    static void AddProgress(GameSaveDataV2& into, const GameSaveDataV2& converted);
    static void AddHoldings(const Holdings& into, const GameSaveData& old);

private:
    static void AddMap(MapSaveData& into, const MapSaveData& from);
    static void AddBuildings(std::vector<RepairableBuildingData>& into,
                             const std::vector<RepairableBuildingData>& from);
    static void AddLevelEvents(std::vector<LevelEvent>& into, const std::vector<LevelEvent>& from);
};

}  // namespace game
