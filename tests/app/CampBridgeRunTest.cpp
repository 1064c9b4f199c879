/*
 * Runs the app twice over one save folder and reads the stored records back after each run. The
 * second run gets no setup of its own: it continues from what the first one saved, with its clock
 * moved on, so the order of the two matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace camp_bridge_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/CampBridge.input";
const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/CampBridgeClaim.input";
constexpr const char* kBridge = "d4755253-3ed8-43eb-ac80-8b93560ff830";
// The bridge's repair takes the remote hour; the second run's clock stands past it.
constexpr long long kPastTheRepair = 3700;

const game::RepairableBuildingData* Bridge(const game::GameSaveDataV2& progress) {
    return harvest_runs::CampBuilding(progress, kBridge);
}

// A camp player with the 10 metal the bridge asks for walks onto it and starts its repair with
// them; an hour later the player walks there again and claims it, which the expeditions record
// keeps.
TEST(CampBridgeRun, TheBridgeIsRepairedWithMetalAndClaimedAnHourLater) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::CampStoryPlayer());
    // The inventory holds exactly the price, so a count of 0 after the run shows that all 10 were
    // taken.
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Metal", 10, false);
    save.StoreRecord(inventory);

    const RunResult started = RunAshcamp(save, 800, {}, kScript);

    ASSERT_EQ(started.exitCode, 0) << started.log;
    EXPECT_TRUE(started.errors.empty()) << started.log;
    EXPECT_THAT(started.fight, Contains("dialog: RepairDialog opened")) << started.log;
    EXPECT_EQ(harvest_runs::HeldAmount(save.StoredRecord<game::InventorySaveData>(), "Metal"), 0);
    // Bridge takes the record by reference and hands back a pointer, so the record stays in a
    // named local instead of a temporary that would end with the statement.
    const auto startedProgress = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* running = Bridge(startedProgress);
    ASSERT_NE(running, nullptr) << started.log;
    EXPECT_TRUE(running->isInProgress);
    // Starting the repair must not set this flag yet; the same check turns true after the claim.
    EXPECT_FALSE(save.StoredRecord<game::ExpeditionsSaveData>().expeditionsBridgeClaimed);

    // The offset of 3700 seconds is the 3600 of the repair plus 100 to spare.
    const RunResult claimed = RunAshcamp(save, 700, {}, kClaimScript, {}, kPastTheRepair);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_TRUE(claimed.errors.empty()) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ClaimDialog opened")) << claimed.log;
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* bridge = Bridge(progress);
    ASSERT_NE(bridge, nullptr);
    // Not being in progress would also fit a repair that never began, so the completed action is
    // checked as well.
    EXPECT_FALSE(bridge->isInProgress) << claimed.log;
    ASSERT_TRUE(bridge->actionData);
    EXPECT_TRUE(bridge->actionData->isCompleted) << claimed.log;
    EXPECT_TRUE(save.StoredRecord<game::ExpeditionsSaveData>().expeditionsBridgeClaimed)
        << claimed.log;
}

}  // namespace camp_bridge_run
