#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace merchant_table_run {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/MerchantTable.input";
const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/MerchantTableClaim.input";
constexpr const char* kTable = "77938b34-fd98-4bc7-908d-a2e605106c79";
// The table's assembly takes the remote half hour; the second run's clock stands past it.
constexpr long long kPastTheAssembly = 1900;

const game::RepairableBuildingData* Table(const game::GameSaveDataV2& progress) {
    return harvest_runs::CampBuilding(progress, kTable);
}

// A camp player past the garage door with the 10 wood the merchant's table asks for walks onto
// it and starts its assembly with them; half an hour later the player walks there again and
// claims it, and the table stays assembled.
TEST(MerchantTableRun, TheTableIsAssembledWithWoodAndClaimedHalfAnHourLater) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Wood", 10, false);
    save.StoreRecord(inventory);

    const RunResult started = RunAshcamp(save, 800, {}, kScript);

    ASSERT_EQ(started.exitCode, 0) << started.log;
    EXPECT_TRUE(started.errors.empty()) << started.log;
    EXPECT_THAT(started.fight, Contains("dialog: RepairDialog opened")) << started.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Wood"), 0);
    const auto repairing = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* running = Table(repairing);
    ASSERT_NE(running, nullptr) << started.log;
    EXPECT_TRUE(running->isInProgress);

    const RunResult claimed = RunAshcamp(save, 700, {}, kClaimScript, {}, kPastTheAssembly);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_TRUE(claimed.errors.empty()) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ClaimDialog opened")) << claimed.log;
    const auto assembled = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* table = Table(assembled);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isInProgress) << claimed.log;
    ASSERT_TRUE(table->actionData);
    EXPECT_TRUE(table->actionData->isCompleted) << claimed.log;
}

}  // namespace merchant_table_run
