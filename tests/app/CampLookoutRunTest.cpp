#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/CampStoryEnd.h"
#include "tests/support/HarvestRuns.h"

namespace camp_lookout_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;

constexpr int kFrames = 1150;  // the tour seen to its end
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/CampLookout.input";

// A camp player in free play walks to the camp's lookout and takes its "Look around": the tour
// over the camp plays, the player lands at the lookout's foot, and the run goes on unharmed; the
// story's look around is done for good.
TEST(CampLookoutRun, TheLookoutsButtonPlaysItsTourAndSetsThePlayerDownAtItsFoot) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::CampStoryPlayerPastTheEnhancerStep());

    const RunResult played = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_TRUE(played.errors.empty()) << played.log;
    EXPECT_EQ(played.taps.size(), 4U) << "two pages, the enhancer's close and the lookout's popup";
    EXPECT_EQ(played.cinematics, std::vector<std::string>{"CampLookoutTour"});
    EXPECT_THAT(played.teleports, ::testing::Contains("-5.0 18.0"))
        << ::testing::PrintToString(played.teleports);
    EXPECT_THAT(
        harvest_runs::CampHub(save.StoredRecord<game::GameSaveDataV2>()).completedObjectives,
        ::testing::Contains(camp_story_end::kLookAroundObjective))
        << "the tour seen to its end does the story's look around";
}

}  // namespace camp_lookout_run
