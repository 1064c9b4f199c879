#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

// Only tools builds place the panel and the range.
#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace debug_fight_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/DebugFight.input";
const std::string kNextStart = ASHCAMP_SOURCE_DIR "/tests/app/scripts/DebugFightAgain.input";
constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kPistolConfig = "80b66b6c-018a-4360-8d91-4834701c8ed4";
constexpr int kFrames = 3000;
// The race page's sliders pressed in their middles: 0..336 hours and a goal of 0..10000.
constexpr int kIterationOverride = 168 * 3600;
constexpr int kMaxResourcesOverride = 5000;

// An unarmed camp player: the yard's walkers would win.
void StoreUnarmedTester(const SaveFolder& save) {
    game::GameSaveDataV2 player = app_test::HubPlayer();
    auto& camp = player.mapsData[game::MapType::CampHub].completedObjectives;
    camp.push_back(kGarageDoorObjective);
    camp.emplace_back(game::Constants::PICKUP_GUN_OBJECTIVE_GUID);
    save.StoreRecord(player);
    app_test::StoreMakerGameConfig(save,
                                   [](nlohmann::json& config) { config["debugEnabled"] = 1; });
}

int Count(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

std::vector<int> DebugCoins(const RunResult& run) {
    std::vector<int> piles;
    for (const std::string& gain : run.loot) {
        int amount = 0;
        const bool fromDebug = gain.ends_with(" from debug");
        if (fromDebug && std::sscanf(gain.c_str(), "currency_coins %d", &amount) == 1) {
            piles.push_back(amount);
        }
    }
    return piles;
}

// God mode holds the yard's walkers off, kill-all drops every one of them, the coins thrown
// before the player come in as piles of 80 and a rest, the range's pistol pad arms the player
// and the race page stores two overrides. The next start keeps them all; the one after finds
// the player invincible (its god mode press takes it off) and the race page's reset clears the
// overrides.
TEST(DebugFightRun, GodModeKillAllCoinsTheRangesPistolAndRaceOverrides) {
    SaveFolder save;
    StoreUnarmedTester(save);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 18U) << run.log;
    EXPECT_THAT(run.fight, Not(Contains(StartsWith("player: died at")))) << run.log;
    const int spawned = Count(run.fight, "enemy: ");
    const int died = Count(run.fight, "enemy: Enemy_Walker died at ");
    EXPECT_GT(died, 0) << run.log;
    EXPECT_EQ(spawned - died, died) << "every spawned walker died: " << run.log;
    const std::vector<int> piles = DebugCoins(run);
    ASSERT_FALSE(piles.empty()) << run.log;
    int total = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        total += piles[i];
        EXPECT_LE(piles[i], 80);
    }
    EXPECT_GE(total, 100);
    EXPECT_LE(total, 999);
    EXPECT_EQ(std::ranges::count_if(piles, [](int pile) { return pile != 80; }),
              total % 80 == 0 ? 0 : 1);
    const auto inventory = save.StoredRecord<game::InventorySaveData>();
    const auto pistol = std::ranges::find_if(
        inventory.inventoryItems,
        [](const game::Equipment& item) { return item.configId == kPistolConfig; });
    ASSERT_NE(pistol, inventory.inventoryItems.end()) << run.log;
    EXPECT_EQ(inventory.playerEquipmentData.equippedCombatWeaponItem, pistol->ID);
    const auto debug = save.StoredRecord<game::DebugSaveData>();
    EXPECT_TRUE(debug.playerGodMode);
    EXPECT_EQ(debug.raceEventIterationDuration, kIterationOverride);
    EXPECT_EQ(debug.raceEventMaxResources, kMaxResourcesOverride);

    const RunResult again = RunAshcamp(save, 120);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::DebugSaveData>();
    EXPECT_TRUE(kept.playerGodMode);
    EXPECT_EQ(kept.raceEventIterationDuration, kIterationOverride);
    EXPECT_EQ(kept.raceEventMaxResources, kMaxResourcesOverride);

    const RunResult next = RunAshcamp(save, 300, {}, kNextStart);

    ASSERT_EQ(next.exitCode, 0) << next.log;
    EXPECT_EQ(next.taps.size(), 6U) << next.log;
    const auto reset = save.StoredRecord<game::DebugSaveData>();
    EXPECT_FALSE(reset.playerGodMode) << "the press found the stored god mode on";
    EXPECT_EQ(reset.raceEventIterationDuration, 0);
    EXPECT_EQ(reset.raceEventMaxResources, 0);
}

}  // namespace debug_fight_run

#endif
