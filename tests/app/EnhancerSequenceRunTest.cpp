#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/HarvestRuns.h"

namespace enhancer_sequence_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using app_test::StorePlayerPastTheShed;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kTalkToEnhancer = "36ddf2d3-7a5e-4720-b470-2470ebd2a04b";
const std::filesystem::path kGeneratorScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/BunkerGenerator.input";
const std::filesystem::path kGreetingScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/EnhancerGreeting.input";
// A walk ends within a step of the point; a start stands him on it.
constexpr const char* kStandingAtTheBunker = "Enhancer Greeting Idle at 15.5 0.5";
constexpr const char* kArrivedAtWork = "Enhancer AtWork Idle at 3.";
constexpr const char* kStandingAtWork = "Enhancer AtWork Idle at 3.5 -10.5";

int CharmBooks(const SaveFolder& save) {
    return harvest_runs::HeldAmount(save.StoredRecord<game::InventorySaveData>(), "CharmBook");
}

// The enhancer waits by the bunker; the generator repaired, he greets there. On the next start
// the game's own save has him greeting; the player walks over, reads his bubble on and claims
// the charm starter pack, and he walks to his place. A third start stands him at work at once
// and grants nothing again.
TEST(EnhancerSequenceRun, HeGreetsByTheLitBunkerGrantsHisPackOnceAndSetsUpAtHisPlace) {
    SaveFolder save;
    StorePlayerPastTheShed(save);
    const RunResult repaired = RunAshcamp(save, 1940, {}, kGeneratorScript);
    ASSERT_EQ(repaired.exitCode, 0) << repaired.log;
    EXPECT_TRUE(repaired.errors.empty()) << repaired.log;
    EXPECT_THAT(repaired.npcs, ElementsAre(kStandingAtTheBunker)) << repaired.log;

    const RunResult greeted = RunAshcamp(save, 1600, {}, kGreetingScript);

    ASSERT_EQ(greeted.exitCode, 0) << greeted.log;
    EXPECT_TRUE(greeted.errors.empty()) << greeted.log;
    EXPECT_THAT(greeted.taps,
                ElementsAre(app_test::kSpeechBubbleButton, app_test::kSpeechBubbleButton))
        << greeted.log;
    EXPECT_THAT(greeted.npcs, Contains(kStandingAtTheBunker)) << greeted.log;
    EXPECT_THAT(greeted.npcs, Contains(StartsWith(kArrivedAtWork))) << greeted.log;
    EXPECT_EQ(CharmBooks(save), 5);
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(progress.completedCheckpoints, Contains("ENHANCER_CHARM_REWARD_ITEM_GIVE"));
    EXPECT_THAT(harvest_runs::CampHub(progress).completedObjectives, Contains(kTalkToEnhancer));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_THAT(again.npcs, Contains(kStandingAtWork)) << again.log;
    EXPECT_THAT(again.npcs, Not(Contains(StartsWith("Enhancer Greeting Idle")))) << again.log;
    EXPECT_EQ(CharmBooks(save), 5);
}

}  // namespace enhancer_sequence_run
