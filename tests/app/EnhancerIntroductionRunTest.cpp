/*
 * Starts the game twice on one save folder with the same tap script, to show that a reward is
 * granted on the first start and not on the second. The second run begins from the records the
 * first one left, so the order of the two runs matters. Between them the test compares the taps
 * that landed, the ammo held and the completed checkpoints.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace enhancer_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kEnhancerStep = "6636e547-8313-4e6a-b21b-d5d755bfff93";
constexpr const char* kButton = "UI/NewFeatures/EnhancerNewFeature/Display/NewFeaturePopup/Button";
const std::filesystem::path kScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/EnhancerIntroduction.input";

int Ammo(const game::InventorySaveData& inventory) {
    return harvest_runs::HeldAmount(inventory, "Ammo");
}

// A camp player past the enhancer's story step is greeted in free play; the script reads on and
// claims, the starter pack arrives and is kept, and the next start greets nobody.
TEST(EnhancerIntroductionRun, FreePlayGreetsOnceAndTheClaimedStarterPackIsKept) {
    SaveFolder save;
    game::GameSaveDataV2 player = harvest_runs::HubHarvester();
    // The objective goes into the record before it is stored, as the run reads its progress from
    // the save folder.
    player.mapsData[game::MapType::CampHub].completedObjectives.push_back(kEnhancerStep);
    save.StoreRecord(player);

    const RunResult played = RunAshcamp(save, 420, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    // The same button is pressed twice, first to read on and then to claim. ElementsAre also fixes
    // the count, so a missing or a third landed tap fails.
    EXPECT_THAT(played.taps, ElementsAre(kButton, kButton)) << played.log;
    EXPECT_TRUE(played.errors.empty()) << played.log;
    EXPECT_EQ(Ammo(save.StoredRecord<game::InventorySaveData>()), 200);
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints,
                Contains("ENHANCER_REWARD_ITEM_GIVE"));

    // The same taps find no conversation to press on.
    const RunResult again = RunAshcamp(save, 320, {}, kScript,
                                       {{"tap: no active UI element at \"" + std::string(kButton),
                                         "the reward was given: no page shows its button"}});

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub, state HarvestingState"));
    // The script tapped again, yet the list is empty: a tap that finds no element is logged as an
    // error and not recorded here.
    EXPECT_TRUE(again.taps.empty());
    // Still 200 and not 400, so the pack was not added a second time.
    EXPECT_EQ(Ammo(save.StoredRecord<game::InventorySaveData>()), 200);
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedCheckpoints,
                Contains("ENHANCER_REWARD_ITEM_GIVE"));
}

}  // namespace enhancer_run
