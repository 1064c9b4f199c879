#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr int kFrames = 1300;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/BossEntry.input";

int Held(const game::InventorySaveData& inventory, const std::string& key) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == key) {
            return entry.Amount;
        }
    }
    return 0;
}

// Past the garage door, the first zone's three levels done, 10 gas, and two blue attack
// trinkets: 1000 combat power, enough for the hotel boss's first difficulty (828).
void StoreBossPlayer(const SaveFolder& save) {
    game::GameSaveDataV2 player = HubPlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.push_back(kGarageDoorObjective);
    save.StoreRecord(player);
    game::ExpeditionsSaveData expeditions;
    for (int level = 0; level < 3; ++level) {
        game::ExpeditionLevelSaveData record;
        record.zoneName = game::ExpeditionZoneName::VacationDistrict;
        record.levelIndex = level;
        record.isCompleted = true;
        expeditions.expeditionsData.Add(
            game::ExpeditionsDictionary::Key(game::ExpeditionZoneName::VacationDistrict, level),
            record);
    }
    save.StoreRecord(expeditions);
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Gas", 10, false);
    for (const game::TrinketType type : {game::TrinketType::Compass, game::TrinketType::Rope}) {
        game::TrinketData trinket;
        trinket.type = type;
        trinket.rarity = game::TrinketsRarity::Blue;
        inventory.trinkets.push_back(trinket);
    }
    save.StoreRecord(inventory);
}

// The first map opening grants two tokens and introduces the boss; the boss card, the
// difficulty dialog and its enter button pay 5 gas and a token and load the hotel arena. The
// grant is made once: the next run's map grants nothing.
TEST(BossEntryRun, TheMapGrantsTokensOnceAndTheBossDialogPaysAndLoadsTheFight) {
    SaveFolder save;
    StoreBossPlayer(save);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 4U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element"))) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("OpenLowCombatPowerDialog"))) << run.log;
    EXPECT_THAT(run.states, Contains("BuildBossFightState")) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene Expedition, state BossFightState")) << run.summary;
    const game::InventorySaveData inventory = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(inventory, "Gas"), 5);
    EXPECT_EQ(Held(inventory, "BossToken"), 1);

    const game::GameSaveDataV2 player = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(player.completedCheckpoints, Contains("FIRST_BOSS_OPEN"));
    EXPECT_THAT(player.completedCheckpoints, Contains("FIRST_BOSS_TOKENS_GRANTED"));

    // Back in the camp, the map opens again: it grants nothing.
    game::GameSaveDataV2 inCamp = player;
    inCamp.currentHub = game::MapType::CampHub;
    save.StoreRecord(inCamp);
    const std::filesystem::path mapOnly = save.Path() / "map.input";
    std::ofstream(mapOnly) << "200 tap UI/Dialogs/GameplayDialog/ExpeditionMapButton\n";
    const RunResult again = RunAshcamp(save, 300, {}, mapOnly);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub")) << again.summary;
    EXPECT_THAT(again.log, Not(HasSubstr("tap: no active UI element"))) << again.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 1)
        << "no second grant";
}

// A run that ends during the introduction keeps the grant; the next opening replays the
// introduction to its end without granting again.
TEST(BossEntryRun, AnInterruptedIntroductionReplaysWithoutASecondGrant) {
    SaveFolder save;
    StoreBossPlayer(save);
    const std::filesystem::path mapOnly = save.Path() / "map.input";
    std::ofstream(mapOnly) << "200 tap UI/Dialogs/GameplayDialog/ExpeditionMapButton\n";

    const RunResult cut = RunAshcamp(save, 230, {}, mapOnly);
    ASSERT_EQ(cut.exitCode, 0) << cut.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 2);
    const auto granted = save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints;
    EXPECT_THAT(granted, Contains("FIRST_BOSS_TOKENS_GRANTED"));
    EXPECT_THAT(granted, Not(Contains("FIRST_BOSS_OPEN")));

    const RunResult replay = RunAshcamp(save, 500, {}, mapOnly);
    ASSERT_EQ(replay.exitCode, 0) << replay.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "BossToken"), 2);
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints,
                Contains("FIRST_BOSS_OPEN"));
}

}  // namespace
