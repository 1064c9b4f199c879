#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace shed_lock_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kEnhancerStep = "6636e547-8313-4e6a-b21b-d5d755bfff93";
constexpr const char* kShedLock = "3de6f655-b66b-444a-9dbc-d2ed10c767a5";
// The camp's story after the garage door, up to the yard's treasure.
const std::vector<std::string> kCampStory = {
    "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64", "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6",
    "d142e005-b0a6-4394-a99f-3cc34d3d2d11", "d2698a0e-77d7-4504-b616-dd8727d606d2",
    "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e"};
constexpr int kFrames = 1000;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/ShedLock.input";

int Ammo(const game::InventorySaveData& inventory) {
    return harvest_runs::HeldAmount(inventory, "Ammo");
}

// A camp player past the yard's treasure and the enhancer's story step: free play greets with
// the enhancer's pages, whose claim brings the starter pack, and the camp asks for the shed's
// lock, which the script walks to and taps open. The next start asks for nothing more.
TEST(ShedLockRun, FreePlayGreetsThenTheShedsLockIsTappedOpenForGood) {
    SaveFolder save;
    game::GameSaveDataV2 player = harvest_runs::HubHarvester();
    std::vector<std::string>& camp = player.mapsData[game::MapType::CampHub].completedObjectives;
    camp.insert(camp.end(), kCampStory.begin(), kCampStory.end());
    camp.push_back(kEnhancerStep);
    player.completedTutorials.push_back("MovementTutorial");
    save.StoreRecord(player);

    const RunResult played = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_TRUE(played.errors.empty()) << played.log;
    EXPECT_EQ(played.taps.size(), 5U)
        << "two pages, the enhancer's close, the lock's popup and the tap dialog's start";
    EXPECT_EQ(Ammo(save.StoredRecord<game::InventorySaveData>()), 200);
    const auto shown = [&played](const std::string& line) {
        return std::find(played.objectives.begin(), played.objectives.end(), line) -
               played.objectives.begin();
    };
    ASSERT_THAT(played.objectives, Contains("Break the shed's lock 0/1"))
        << ::testing::PrintToString(played.objectives);
    ASSERT_THAT(played.objectives, Contains("Break the shed's lock 1/1"))
        << ::testing::PrintToString(played.objectives);
    EXPECT_LT(shown("Break the shed's lock 0/1"), shown("Break the shed's lock 1/1"));
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(harvest_runs::CampHub(progress).completedObjectives, Contains(kShedLock).Times(1));
    EXPECT_THAT(progress.completedCheckpoints, Contains("ENHANCER_REWARD_ITEM_GIVE"));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    for (const std::string& line : again.objectives) {
        EXPECT_THAT(line, Not(HasSubstr("Break the shed's lock")));
    }
    EXPECT_THAT(
        harvest_runs::CampHub(save.StoredRecord<game::GameSaveDataV2>()).completedObjectives,
        Contains(kShedLock).Times(1));
    EXPECT_EQ(Ammo(save.StoredRecord<game::InventorySaveData>()), 200);
}

}  // namespace shed_lock_run
