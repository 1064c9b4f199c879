#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/HubActionRecords.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace container_ladder_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;

const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ContainerLadderClaim.input";
constexpr const char* kLadder = "8a914a0a-0493-4b93-a363-8e6029eb3616";
constexpr const char* kWoodCrate = "8ce3c562-d6c3-4f0a-bb88-be9b55f3f553";
constexpr const char* kPlankCrate = "f8a19983-37bf-4c0d-91d1-0d3766684f9b";

// A player past the garage door whose ladder repair, started long ago with everything placed,
// has run out.
game::GameSaveDataV2 PlayerWithTheLadderRepaired() {
    game::GameSaveDataV2 player = app_test::PastGaragePlayer();
    app_test::AddRunOutRepair(player, kLadder, {{"WoodenPlank", 3, false}, {"Wood", 5, false}});
    return player;
}

// The player walks to the container's ladder and claims its repair: the claim puts the player
// on the container's roof, where the two crates only reached from up there are broken and
// saved as broken.
TEST(ContainerLadderRun, TheLaddersClaimPutsThePlayerOnTheRoofToGatherItsStash) {
    SaveFolder save;
    save.StoreRecord(PlayerWithTheLadderRepaired());

    const RunResult claimed = RunAshcamp(save, 1500, {}, kClaimScript);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_TRUE(claimed.errors.empty()) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ClaimDialog opened")) << claimed.log;
    EXPECT_THAT(claimed.teleports, Contains("-10.0 19.5")) << "onto the roof\n" << claimed.log;
    EXPECT_THAT(claimed.harvested, Contains(HasSubstr("RoofCrate A"))) << claimed.log;
    EXPECT_THAT(claimed.harvested, Contains(HasSubstr("RoofCrate B"))) << claimed.log;
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* ladder = harvest_runs::CampBuilding(progress, kLadder);
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(ladder->actionData);
    EXPECT_TRUE(ladder->actionData->isCompleted) << claimed.log;
    const auto& destroyed = harvest_runs::CampHub(progress).destroyedObjects;
    EXPECT_THAT(destroyed, Contains(kWoodCrate)) << claimed.log;
    EXPECT_THAT(destroyed, Contains(kPlankCrate)) << claimed.log;
}

}  // namespace container_ladder_run
