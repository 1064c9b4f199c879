#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/contracts/platform/EquipmentAnalyticsData.h"

namespace game {

// A nest level started: its run's seed and level, the player's and the level's combat power,
// the harvest tool's level and the worn weapon (none when none is worn).
struct ZombieNestStartedData {
    int Seed = 0;
    int Level = 0;
    int PlayerCombatPower = 0;
    int RequiredCombatPower = 0;
    int ToolLevel = 0;
    std::optional<EquipmentAnalyticsData> EquippedWeapon;
};

// A nest level lost, with what the run had collected.
struct ZombieNestFailedData : ZombieNestStartedData {
    int CollectedMutagen = 0;
    std::vector<std::pair<std::string, int>> CollectedResources;
};

// A nest level won; the piggy-bank figures include the level's mutagen. The last bank's
// progress reads "collected:capacity".
struct ZombieNestCompletedData : ZombieNestFailedData {
    int Revives = 0;
    int FullPiggyBanks = 0;
    std::string LastPiggyBankProgress;
};

}  // namespace game
