#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"
#include "tests/support/IslandStory.h"

namespace island_hermit_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kTalkToHermit = island_story::kTalkToHermitObjective;
const std::filesystem::path kTalkScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/IslandHermitTalk.input";

// A player who landed on the island and looked around starts by the beach; the hermit comes
// down from his hut to his beach spot, the player walks over and reads his bubble through, each
// stage counted on the panel, and he vanishes and walks up to his hut's door. The next start
// stands him there at once.
TEST(IslandHermitRun, TheHermitsTalkIsTheIslandsSecondStepAndSendsHimToHisHut) {
    SaveFolder save;
    game::GameSaveDataV2 player = island_story::PlayerAtTheIsland(true);
    island_story::CompleteSteps(player, {island_story::kLookAroundObjective});
    save.StoreRecord(player);

    const RunResult talked = RunAshcamp(save, 1200, {}, kTalkScript);

    ASSERT_EQ(talked.exitCode, 0) << talked.log;
    EXPECT_TRUE(talked.errors.empty()) << talked.log;
    EXPECT_THAT(talked.npcs, Contains(StartsWith("Hermit OnTheBeach Idle at 18."))) << talked.log;
    EXPECT_THAT(talked.taps,
                ElementsAre(app_test::kSpeechBubbleButton, app_test::kSpeechBubbleButton,
                            app_test::kSpeechBubbleButton))
        << talked.log;
    EXPECT_THAT(talked.objectives, Contains("Talk to the hermit 0/3")) << talked.log;
    EXPECT_THAT(talked.objectives, Contains("Talk to the hermit 1/3")) << talked.log;
    EXPECT_THAT(talked.objectives, Contains("Talk to the hermit 2/3")) << talked.log;
    EXPECT_THAT(talked.npcs, Contains("Hermit OnTheBeach Completed at 25.5 12.5"))
        << "he shows up at the second puff" << talked.log;
    EXPECT_THAT(talked.npcs, Contains(StartsWith("Hermit AtHisHut Idle at 27."))) << talked.log;
    EXPECT_THAT(harvest_runs::MapData(save.StoredRecord<game::GameSaveDataV2>(),
                                      game::MapType::WendriksIslandHub)
                    .completedObjectives,
                Contains(kTalkToHermit));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_THAT(again.npcs, Contains("Hermit AtHisHut Idle at 27.5 14.5")) << again.log;
    EXPECT_THAT(again.npcs, Not(Contains(StartsWith("Hermit OnTheBeach")))) << again.log;
}

}  // namespace island_hermit_run
