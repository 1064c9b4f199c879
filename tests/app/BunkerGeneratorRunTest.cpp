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

namespace bunker_generator_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using app_test::StorePlayerPastTheShed;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kBunkerLight = "a8ddea24-0830-4be7-834e-84c8ef863377";
// The step after the generator, as the panel shows it with no Wood left.
constexpr const char* kUpgradeTruck = "Upgrade the truck in the garage 0/1";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/BunkerGenerator.input";
const std::filesystem::path kClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/BunkerGeneratorClaim.input";
constexpr const char* kGenerator = "c4f1a7e2-93d5-4b08-8e6a-2d71f05b9c36";
// The generator's script has placed the Wood and started the assembly by then.
constexpr int kAssemblyStartedFrames = 1190;

// The player walks into the bunker, whose first look plays, and onto its generator, whose trigger
// now opens its repair; the Wood placed and the assembly claimed, the objective completes, the
// enhancer's screen comes up and the panel moves the story on to the garage's truck; the enhancer
// closed, the player walks out through the bunker's back hatch. The next start keeps the objective
// done, opens no enhancer and asks for the truck again.
TEST(BunkerGeneratorRun, TheRepairedGeneratorOpensTheEnhancerOnce) {
    SaveFolder save;
    StorePlayerPastTheShed(save);

    const RunResult repaired = RunAshcamp(save, 1940, {}, kScript);

    ASSERT_EQ(repaired.exitCode, 0) << repaired.log;
    EXPECT_TRUE(repaired.errors.empty()) << repaired.log;
    EXPECT_EQ(repaired.taps.size(), 6U) << repaired.log;
    EXPECT_THAT(repaired.fight, Contains("dialog: RepairDialog opened")) << repaired.log;
    EXPECT_THAT(repaired.fight, Contains("dialog: ClaimDialog opened")) << repaired.log;
    EXPECT_THAT(repaired.fight, Contains("dialog: EnhancerDialog opened")) << repaired.log;
    EXPECT_THAT(repaired.objectives, Contains("Repair the bunker's generator 1/1"));
    EXPECT_THAT(repaired.objectives, Contains(StartsWith(kUpgradeTruck))) << repaired.log;
    // The door's hint takes the player in; the back hatch, open now, out beside the door.
    EXPECT_THAT(repaired.teleports, ElementsAre("30.0 -30.0", "19.0 -1.0")) << repaired.log;
    EXPECT_EQ(harvest_runs::HeldAmount(save.StoredRecord<game::InventorySaveData>(), "Wood"), 0);
    EXPECT_THAT(
        harvest_runs::CampHub(save.StoredRecord<game::GameSaveDataV2>()).completedObjectives,
        Contains(kBunkerLight).Times(1));

    const RunResult again = RunAshcamp(save, 400);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_THAT(again.fight, Not(Contains("dialog: EnhancerDialog opened")));
    EXPECT_THAT(again.objectives, Contains(StartsWith(kUpgradeTruck))) << again.log;
    EXPECT_THAT(
        harvest_runs::CampHub(save.StoredRecord<game::GameSaveDataV2>()).completedObjectives,
        Contains(kBunkerLight).Times(1));
}

const game::RepairableBuildingData* Generator(const game::GameSaveDataV2& progress) {
    for (const game::RepairableBuildingData& building :
         harvest_runs::CampHub(progress).repairableBuildingsData) {
        if (building.buildingId == std::string(kGenerator)) {
            return &building;
        }
    }
    return nullptr;
}

// A save from before the generator waited for the shed: its repair runs with the shed still
// shut. The player walks into the bunker and onto the generator, whose claim dialog claims the
// finished repair.
TEST(BunkerGeneratorRun, ARepairStartedBeforeTheShedIsClaimedWhenDone) {
    SaveFolder save;
    StorePlayerPastTheShed(save);
    const RunResult started = RunAshcamp(save, kAssemblyStartedFrames, {}, kScript);
    ASSERT_EQ(started.exitCode, 0) << started.log;
    game::GameSaveDataV2 player = save.StoredRecord<game::GameSaveDataV2>();
    ASSERT_NE(Generator(player), nullptr) << started.log;
    ASSERT_TRUE(Generator(player)->isInProgress) << started.log;
    std::erase(player.mapsData[game::MapType::CampHub].completedObjectives,
               std::string(harvest_runs::kShedLockObjective));
    save.StoreRecord(player);

    const RunResult claimed = RunAshcamp(save, 900, {}, kClaimScript, {}, 60);

    ASSERT_EQ(claimed.exitCode, 0) << claimed.log;
    EXPECT_TRUE(claimed.errors.empty()) << claimed.log;
    EXPECT_THAT(claimed.fight, Contains("dialog: ClaimDialog opened")) << claimed.log;
    const auto stored = save.StoredRecord<game::GameSaveDataV2>();
    const game::RepairableBuildingData* generator = Generator(stored);
    ASSERT_NE(generator, nullptr);
    EXPECT_FALSE(generator->isInProgress) << claimed.log;
    ASSERT_TRUE(generator->actionData);
    EXPECT_TRUE(generator->actionData->isCompleted) << claimed.log;
}

}  // namespace bunker_generator_run
