/*
 * Starts the app twice on one save folder and checks that the island's plane landing plays in the
 * first start and not in the second. The first run is driven by a walk script and leaves its
 * progress in the save, where the test reads the completed step and the landing checkpoint. The
 * second run takes that same save without a script, so its different starting place can only come
 * from what the first one stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "objectives/Checkpoints.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/IslandStory.h"

namespace island_arrival_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kWalkScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/IslandLookAroundWalk.input";
constexpr const char* kLookAroundStep = island_story::kLookAroundObjective;
constexpr const char* kPlaneLanded = game::Checkpoints::WendrikIsland::PLANE_LANDED;

// A save with no entry for the island counts as not completed, and an objective listed more than
// once still counts as done.
bool Completed(const game::GameSaveDataV2& player, const std::string& objective) {
    const game::MapSaveData* island = player.mapsData.Find(game::MapType::WendriksIslandHub);
    return island != nullptr && std::count(island->completedObjectives.begin(),
                                           island->completedObjectives.end(), objective) > 0;
}

// The game boots into the island: the plane lands and sets the player down on the airstrip, the
// panel asks to look around, and the walk towards the beach does the step. The next start places
// the player by the beach, with no landing.
TEST(IslandArrivalRun, ThePlaneLandsAndTheWalkTowardsTheBeachDoesTheFirstStep) {
    SaveFolder save;
    save.StoreRecord(island_story::PlayerAtTheIsland(false));

    const RunResult arrived = RunAshcamp(save, 1200, {}, kWalkScript);

    ASSERT_EQ(arrived.exitCode, 0) << arrived.log;
    EXPECT_TRUE(arrived.errors.empty()) << arrived.log;
    EXPECT_THAT(arrived.summary, HasSubstr("scene WendriksIslandHub"));
    EXPECT_THAT(arrived.states, Contains("HarvestingState"));
    EXPECT_THAT(arrived.cinematics, Contains("PlaneLanding"));
    // An empty list has to stop the test here, because front() on an empty container is undefined
    // behaviour.
    ASSERT_FALSE(arrived.teleports.empty()) << arrived.log;
    EXPECT_EQ(arrived.teleports.front(), "-20.0 2.0") << "on the airstrip, by the plane";
    EXPECT_THAT(arrived.objectives, Contains("Look around the island 0/1")) << arrived.log;
    EXPECT_THAT(arrived.objectives, Contains("Look around the island 1/1")) << arrived.log;
    // Read before the second start, which runs on the same folder and could write to the record.
    const game::GameSaveDataV2 stored = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_TRUE(Completed(stored, kLookAroundStep));
    EXPECT_THAT(stored.completedCheckpoints, Contains(kPlaneLanded));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_THAT(again.cinematics, Not(Contains("PlaneLanding"))) << "landed once";
    ASSERT_FALSE(again.teleports.empty()) << again.log;
    EXPECT_EQ(again.teleports.front(), "6.0 2.0") << "by the beach";
}

}  // namespace island_arrival_run
