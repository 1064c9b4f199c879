#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/HubActionRecords.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace island_jetty_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/IslandJettyClaim.input";
constexpr const char* kJetty = "b1ba7836-41e8-4276-b44a-35b3d6d5fcb0";

// A player past the garage door whose jetty repair, started long ago with everything placed,
// has run out.
game::GameSaveDataV2 PlayerWithTheJettyRepaired() {
    game::GameSaveDataV2 player = app_test::PastGaragePlayer();
    app_test::AddRunOutRepair(player, kJetty, {{"WoodenPlank", 5, false}, {"Wood", 10, false}});
    return player;
}

// The player walks onto the jetty and claims its repair: the coming-soon dialog opens, its
// button closes it, and the jetty stays assembled.
TEST(IslandJettyRun, TheJettysClaimSaysTheWayBeyondIsComingSoon) {
    SaveFolder save;
    save.StoreRecord(PlayerWithTheJettyRepaired());

    const RunResult claimed = RunAshcamp(save, 1000, {}, kClaimScript);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_TRUE(claimed.errors.empty()) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ClaimDialog opened")) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ComingSoonDialog opened")) << claimed.log;
    EXPECT_THAT(claimed.taps, Contains("UI/Dialogs/ComingSoonDialog/Panel/Close"))
        << "its button is there to close it";
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* jetty = harvest_runs::CampBuilding(progress, kJetty);
    ASSERT_NE(jetty, nullptr);
    EXPECT_FALSE(jetty->isInProgress) << claimed.log;
    ASSERT_TRUE(jetty->actionData);
    EXPECT_TRUE(jetty->actionData->isCompleted) << claimed.log;
}

}  // namespace island_jetty_run
