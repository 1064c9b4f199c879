/*
 * Holds the progress of the zombie nests as plain data with no logic of its own. The top type
 * keeps lasting results, piggy banks and at most one unfinished run. It is not a SaveData and has
 * no record type, so it cannot be registered with DataManager by itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

// Mutagen one barrel of a nest level still holds.
struct BarrelLootDropData {
    NullableText guid;
    int amount = 0;

    static void Describe(engine::Schema<BarrelLootDropData>& s);
};

struct ZombieNestsPiggyBankData {
    int number = 0;
    std::int64_t becameFullTimeUnix = 0;
    int collectedMutagen = 0;
    int lastSeenCollectedMutagen = 0;

    static void Describe(engine::Schema<ZombieNestsPiggyBankData>& s);
};

// A running or interrupted nest run; enough to rebuild it exactly.
struct UnfinishedNestData {
    int level = 0;
    std::uint32_t seed = 0;
    int collectedMutagen = 0;
    std::vector<std::string> destroyedObjects;
    std::vector<DamagedResource> damagedResources;
    std::vector<ResourceInfo> collectedResources;
    std::vector<BarrelLootDropData> barrelsLootDrops;
    std::vector<std::string> completedCompletables;
    int revivesAmount = 0;
    bool isDead = false;
    bool isFinishScreenShown = false;

    static void Describe(engine::Schema<UnfinishedNestData>& s);
};

// All persistent state of the zombie nests.
struct ZombieNestsData {
    // Empty when there is no unfinished run, which differs from a run that is present with its
    // values at their defaults.
    std::optional<UnfinishedNestData> UnfinishedNest;
    std::vector<int> CompletedZombieNestsLevels;
    std::vector<int> CompletedZombieNestsAreas;
    bool IsPlayedAtLeastOnce = false;
    // Starts as true: a new state has no completed level waiting to be processed.
    bool LastLevelCompletionProcessed = true;
    std::vector<ZombieNestsPiggyBankData> PiggyBanks;
    std::int64_t lastGasMaskResetTime = 0;
    int PiggyBankPurchaseInProgressNumber = 0;

    static void Describe(engine::Schema<ZombieNestsData>& s);
};

}  // namespace game
