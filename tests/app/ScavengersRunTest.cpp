#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace scavengers_run {

using app_test::Held;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kScavengerNpcGuid = "1f86031c-5285-4dfc-ac81-a9425960a057";
constexpr int kGas = 10;                  // what one scavenge takes
constexpr long long kRunSeconds = 24000;  // how long a scavenge takes
constexpr int kFrames = 620;
const std::filesystem::path kStartScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengersStart.input";
const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengersClaim.input";
const std::filesystem::path kBikeScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengersBike.input";
const std::filesystem::path kBikeClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/ScavengersBikeClaim.input";
constexpr const char* kBikeGuid = "c3a7e2d4-58b1-4f06-9e2a-7d41b6f0a913";
constexpr long long kBikeRepairSeconds = 3600;

// The scavenger rescued and met before, the gas for one run in the inventory.
void StoreRescuedScavengerPlayer(const SaveFolder& save) {
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.savedNpcs.emplace_back(kScavengerNpcGuid);
    save.StoreRecord(player);
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Gas", kGas, false);
    save.StoreRecord(inventory);
    game::ScavengersSaveData scavengers;
    scavengers.scavengersMeetCinematicShowed = true;  // their hug was seen at the rescue
    save.StoreRecord(scavengers);
}

// The bike's repair state as the camp's map record holds it; none before it is first touched.
const game::RepairableBuildingData* StoredBike(const game::GameSaveDataV2& progress) {
    const game::MapSaveData* camp = progress.mapsData.Find(game::MapType::CampHub);
    if (camp == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(camp->repairableBuildingsData, [](const auto& entry) {
        return entry.buildingId == kBikeGuid;
    });
    return found != camp->repairableBuildingsData.end() ? &*found : nullptr;
}

// The rescued scavengers' floating widget opens their dialog, whose loot tab spends the gas on
// a scavenge; a later start, the server's clock past the run, claims its loot through the
// same widget, and a reboot reads the claimed run and the scavengers' level back.
TEST(ScavengersRun, AScavengeStartedFromTheCampIsClaimedAfterItsRunAndKeptOverAReboot) {
    SaveFolder save;
    StoreRescuedScavengerPlayer(save);

    const RunResult start = RunAshcamp(save, kFrames, {}, kStartScript);

    ASSERT_EQ(start.exitCode, 0) << start.log;
    EXPECT_THAT(start.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(start.fight, Contains("dialog: ScavengersDialog opened")) << start.log;
    EXPECT_THAT(start.screen,
                ::testing::ElementsAre("render: TentView shows CustomRenderTexture 900x600",
                                       "render: TentView's texture released"))
        << "the dialog shows the tent's camera through a texture of its own while open";
    const auto started = save.StoredRecord<game::ScavengersSaveData>();
    EXPECT_TRUE(started.isScavengeInProgress);
    EXPECT_EQ(started.scavengeDuration, kRunSeconds);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Gas"), 0);
    const int level = started.currentLevelIndex;

    const RunResult claim = RunAshcamp(save, kFrames, {}, kClaimScript, {}, kRunSeconds + 60);

    ASSERT_EQ(claim.exitCode, 0) << claim.log;
    EXPECT_THAT(claim.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(claim.fight, Contains("dialog: ScavengersDialog opened")) << claim.log;
    EXPECT_THAT(claim.loot, Contains(HasSubstr("from scavengers_reward"))) << claim.log;
    const auto claimed = save.StoredRecord<game::ScavengersSaveData>();
    EXPECT_FALSE(claimed.isScavengeInProgress);
    EXPECT_THAT(claimed.resourcesToClaim, IsEmpty());
    EXPECT_EQ(claimed.currentLevelIndex, level);
    const auto held = save.StoredRecord<game::InventorySaveData>();

    const RunResult again = RunAshcamp(save, 200, {}, {}, {}, kRunSeconds + 60);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub"));
    EXPECT_THAT(again.loot, Not(Contains(HasSubstr("scavengers_reward"))));
    const auto rebooted = save.StoredRecord<game::ScavengersSaveData>();
    EXPECT_FALSE(rebooted.isScavengeInProgress);
    EXPECT_EQ(rebooted.currentLevelIndex, level);
    EXPECT_EQ(save.StoredRecord<game::InventorySaveData>().collectedResources,
              held.collectedResources);
}

// Walking onto the scavengers' broken bike opens its repair dialog, whose taps place the Wood
// and start the assembly; a later start, the server's clock past the assembly, claims it from
// the claim dialog over the bike.
TEST(ScavengersRun, TheBrokenBikeTakesTheWoodAndIsClaimedAfterItsAssembly) {
    SaveFolder save;
    StoreRescuedScavengerPlayer(save);
    game::InventorySaveData inventory;
    inventory.collectedResources.emplace_back("Wood", 10, false);
    save.StoreRecord(inventory);

    const RunResult repair = RunAshcamp(save, kFrames, {}, kBikeScript);

    ASSERT_EQ(repair.exitCode, 0) << repair.log;
    EXPECT_THAT(repair.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(repair.fight, Contains("dialog: RepairDialog opened")) << repair.log;
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Wood"), 0);
    const auto started = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* bike = StoredBike(started);
    ASSERT_NE(bike, nullptr) << repair.log;
    EXPECT_TRUE(bike->isInProgress);
    ASSERT_TRUE(bike->actionData);
    EXPECT_FALSE(bike->actionData->isCompleted);

    const RunResult claim =
        RunAshcamp(save, kFrames, {}, kBikeClaimScript, {}, kBikeRepairSeconds + 60);

    ASSERT_EQ(claim.exitCode, 0) << claim.log;
    EXPECT_THAT(claim.log, Not(HasSubstr("tap: no active UI element")));
    const auto claimed = save.StoredRecord<game::GameSaveDataV2>();
    bike = StoredBike(claimed);
    ASSERT_NE(bike, nullptr);
    ASSERT_TRUE(bike->actionData);
    EXPECT_TRUE(bike->actionData->isCompleted) << claim.log;
}

}  // namespace scavengers_run
