/*
 * Plays the game twice over one save folder, first with scripted input and then with none, and
 * compares the objective lines, taps and stored records. The save folder carries the state between
 * the two runs, so the records are read after the run they describe. The second run shows that the
 * lock, its objective and the ammo stay as the first one left them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    save.StoreRecord(harvest_runs::CampStoryPlayerPastTheEnhancerStep());

    const RunResult played = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_TRUE(played.errors.empty()) << played.log;
    EXPECT_EQ(played.taps.size(), 5U)
        << "two pages, the enhancer's close, the lock's popup and the tap dialog's start";
    EXPECT_EQ(Ammo(save.StoredRecord<game::InventorySaveData>()), 200);
    // Gives the line's position in the list. A line that never showed gives the list's size, which
    // would count as later than any real position, so both Contains assertions have to come before
    // the comparison.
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
    // Times(1) also fails on a duplicate, so the objective must be recorded exactly once, here and
    // after the restart.
    EXPECT_THAT(harvest_runs::CampHub(progress).completedObjectives,
                Contains(harvest_runs::kShedLockObjective).Times(1));
    EXPECT_THAT(progress.completedCheckpoints, Contains("ENHANCER_REWARD_ITEM_GIVE"));

    // Without a script nothing is tapped, so whatever this run shows comes from the save alone.
    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    for (const std::string& line : again.objectives) {
        EXPECT_THAT(line, Not(HasSubstr("Break the shed's lock")));
    }
    EXPECT_THAT(
        harvest_runs::CampHub(save.StoredRecord<game::GameSaveDataV2>()).completedObjectives,
        Contains(harvest_runs::kShedLockObjective).Times(1));
    // Still 200: the starter pack is not handed out a second time.
    EXPECT_EQ(Ammo(save.StoredRecord<game::InventorySaveData>()), 200);
}

}  // namespace shed_lock_run
