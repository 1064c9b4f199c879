#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/CampStoryEnd.h"
#include "tests/support/HarvestRuns.h"

namespace supply_depot_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/SupplyDepotClaim.input";
constexpr const char* kDepot = "c2f8e552-4512-4478-985a-ed2c8e5ee6eb";

// A player past the depot's planks whose repair, started long ago with everything placed, has
// run out.
game::GameSaveDataV2 PlayerWithTheDepotRepaired() {
    std::vector<std::string> done = camp_story_end::StoryToTheDepotsPlanks();
    done.push_back(camp_story_end::kDepotPlanksObjective);
    game::GameSaveDataV2 player = camp_story_end::CampPlayerWith(done);
    app_test::AddRunOutRepair(player, kDepot, {{"WoodenPlank", 10, false}, {"Wood", 20, false}});
    return player;
}

// The walkers come from the depot's three spots.
int Walkers(const RunResult& run) {
    int walkers = 0;
    for (const char* spot : {"-15.0 10.0", "-19.0 1.0", "-14.0 4.0"}) {
        walkers +=
            static_cast<int>(std::count(run.fight.begin(), run.fight.end(),
                                        std::string("enemy: Enemy_Walker spawned at ") + spot));
    }
    return walkers;
}

// The player closes the generator's offer, walks onto the depot and claims its repair: ten single
// Gas fly into the inventory, three walkers come out of the ruins around it and the panel moves on
// to the fuel cisterns. The next start sends the walkers again and rains nothing more.
TEST(SupplyDepotRun, TheDepotsClaimRainsGasAndSendsItsWalkers) {
    SaveFolder save;
    save.StoreRecord(PlayerWithTheDepotRepaired());

    const RunResult claimed = RunAshcamp(save, 900, {}, kClaimScript);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_TRUE(claimed.errors.empty()) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ClaimDialog opened")) << claimed.log;
    EXPECT_EQ(
        std::count(claimed.loot.begin(), claimed.loot.end(), "Gas 1 from building_assemble_reward"),
        10)
        << claimed.log;
    EXPECT_EQ(Walkers(claimed), 3) << claimed.log;
    EXPECT_THAT(claimed.objectives, Contains(StartsWith("Pump the fuel between the cisterns")))
        << claimed.log;
    EXPECT_THAT(
        harvest_runs::CampHub(save.StoredRecord<game::GameSaveDataV2>()).completedObjectives,
        Contains(camp_story_end::kDepotRepairObjective));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_EQ(Walkers(again), 3) << again.log;
    EXPECT_THAT(again.loot, Not(Contains("Gas 1 from building_assemble_reward")));
}

// A player past the truck's level 2 starts with the depot's rubble asked for: two walkers come
// out of its ruins for the player, and none of the depot's own.
TEST(SupplyDepotRun, TheRubbleStepSendsTheRuinsLurkers) {
    SaveFolder save;
    save.StoreRecord(camp_story_end::CampPlayerWith(camp_story_end::StoryToTheDepot()));

    const RunResult started = RunAshcamp(save, 300);

    ASSERT_EQ(started.exitCode, 0) << started.log;
    EXPECT_TRUE(started.errors.empty()) << started.log;
    EXPECT_THAT(started.objectives, Contains(StartsWith("Clear the rubble by the supply depot")));
    for (const char* lurker : {"-18.0 9.0", "-16.0 3.0"}) {
        EXPECT_THAT(started.fight,
                    Contains(std::string("enemy: Enemy_Walker spawned at ") + lurker))
            << started.log;
    }
    EXPECT_EQ(Walkers(started), 0) << "the depot's walkers wait for its claim";
}

}  // namespace supply_depot_run
