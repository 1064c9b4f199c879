/*
 * Covers the lookup of a gamble chest's saved record by id, which adds the record when it is
 * absent, and the record's own countdown and written form. The repository tests share one fake
 * save: what Get makes can be inspected in the list that Main returns, and records put straight
 * into that list are picked up when the scene start is raised. The model tests work on a record
 * directly, with no repository.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "expeditions/chests/WorldGambleChestRepository.h"
#include "foundation/utils/DateConversions.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"

namespace chests_test {
namespace {

using game::GameSaveDataV2;
using game::WorldGambleChestModel;
using game::WorldGambleChestTypeId;

class GambleChestRepository : public ::testing::Test {
protected:
    GameSaveDataV2& Main() { return *saves.LoadData<GameSaveDataV2>(); }

    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    game::WorldGambleChestRepository repository{saves, scenes};
};

TEST_F(GambleChestRepository, ANewIdIsAddedOnceToTheSavedListAndFoundAgain) {
    WorldGambleChestModel& made = repository.Get("a");
    made.SetRolledChest(WorldGambleChestTypeId::Blue);
    EXPECT_EQ(Main().gambleWorldChests.size(), 1U);
    // Compares addresses: Get hands out the element of the saved list and not a copy, so changes
    // made through it are changes to the save.
    EXPECT_EQ(&repository.Get("a"), &Main().gambleWorldChests.front());
    EXPECT_EQ(repository.Get("a").RolledGambleChestTypeId(), WorldGambleChestTypeId::Blue);
    EXPECT_EQ(Main().gambleWorldChests.size(), 1U);
}

// The saved list grows under the chests that hold ids: each id still finds its own record.
TEST_F(GambleChestRepository, RecordsAddedLaterLeaveTheEarlierOnesFoundByTheirIds) {
    // The returned reference is used at once and not kept, since adding forty more records may
    // move the ones already in the list.
    repository.Get("first").SetRolledChest(WorldGambleChestTypeId::Green);
    for (int i = 0; i < 40; ++i) {
        repository.Get("chest " + std::to_string(i)).SetRolledChest(WorldGambleChestTypeId::Orange);
    }
    EXPECT_EQ(repository.Get("first").RolledGambleChestTypeId(), WorldGambleChestTypeId::Green);
    EXPECT_EQ(*repository.Get("chest 39").ID(), "chest 39");
}

TEST_F(GambleChestRepository, ClearForgetsTheRunsChestsInTheIndexAndTheSave) {
    repository.Get("a").SetupDurations(30.0F, 1000);
    repository.Clear();
    EXPECT_TRUE(Main().gambleWorldChests.empty());
    const WorldGambleChestModel& again = repository.Get("a");
    EXPECT_EQ(again.RolledGambleChestTypeId(), WorldGambleChestTypeId::Unknown);
    // The start is what tells a new record from the old one, which held 1000; no colour was set
    // before the clear, so the type reads Unknown either way.
    EXPECT_EQ(again.StartTimestamp(), 0);
}

// A save with one id twice keeps the first record, logs the duplicate at every scene change
// and leaves the saved list as it was.
TEST_F(GambleChestRepository, ADuplicateIdKeepsTheFirstRecordAndIsLogged) {
    Main().gambleWorldChests.emplace_back("twice");
    // Only the first of the two records gets a colour, so the colour found later shows which one
    // won.
    Main().gambleWorldChests.front().SetRolledChest(WorldGambleChestTypeId::Purple);
    Main().gambleWorldChests.emplace_back("twice");
    engine::LogCapture log;
    scenes.started.Raise();
    scenes.started.Raise();
    EXPECT_EQ(log.Count("WorldGambleChest with ID twice already exists in the repository."), 2);
    EXPECT_EQ(repository.Get("twice").RolledGambleChestTypeId(), WorldGambleChestTypeId::Purple);
    EXPECT_EQ(Main().gambleWorldChests.size(), 2U);
}

// A damaged save's times read as none: the chest waits to be unlocked instead of being stuck.
TEST_F(GambleChestRepository, ANegativeStartOrDurationInTheSaveReadsZero) {
    Main().gambleWorldChests.emplace_back("bad");
    // The duration comes first and the start second, so both are negative here.
    Main().gambleWorldChests.back().SetupDurations(-5.0F, -100);
    scenes.started.Raise();
    EXPECT_EQ(repository.Get("bad").StartTimestamp(), 0);
    EXPECT_EQ(repository.Get("bad").UnlockDuration(), 0.0F);
}

// With a 30 s unlock, 29.5 s after the start leaves 0.5, cut to 0; an hour after is held at 0; 120
// s before the start would leave 150 and is held at 30.
TEST(GambleChestModel, SecondsLeftTruncateAndStayWithinTheUnlock) {
    const std::int64_t start = 1'700'000'000;
    WorldGambleChestModel model("m");
    model.SetupDurations(30.0F, start);
    const engine::DateTime begun = game::Extensions::ToDateTime(start);
    struct Row {
        double after;
        int left;
    };
    for (const Row& row :
         {Row{25.0, 5}, Row{29.5, 0}, Row{0.0, 30}, Row{3600.0, 0}, Row{-120.0, 30}}) {
        EXPECT_EQ(model.CalculateSecondsLeft(begun.AddSeconds(row.after)), row.left)
            << row.after << " s after the start";
    }
    model.SetupDurations(30.0F, -50);
    // Counted from 0, a 30 s unlock ended long before the current time of 1700000000.
    EXPECT_EQ(model.CalculateSecondsLeft(begun), 0) << "a negative start counts from 0";
}

TEST(GambleChestModel, AFreshModelIsSavedWithItsIdAndTheDroppedFlagOnly) {
    GameSaveDataV2 record;
    record.gambleWorldChests.emplace_back("fresh");
    const std::string text = GameSaveDataV2::Type().Write(record);
    const std::size_t at = text.find("\"gambleWorldChests\"");
    ASSERT_NE(at, std::string::npos) << text;
    // Cuts the text from the key to the next closing bracket, so that equal field names elsewhere
    // in the save cannot affect the checks below.
    const std::string list = text.substr(at, text.find(']', at) - at);
    EXPECT_NE(list.find("\"ID\":\"fresh\""), std::string::npos) << list;
    EXPECT_NE(list.find("\"IsRewardsDropped\":false"), std::string::npos) << list;
    for (const char* absent : {"UnlockDuration", "StartTimestamp", "RolledGambleChestTypeId"}) {
        EXPECT_EQ(list.find(absent), std::string::npos) << absent << " in " << list;
    }
}

}  // namespace
}  // namespace chests_test
