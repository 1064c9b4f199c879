#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/AirportStory.h"
#include "tests/support/HarvestRuns.h"

namespace airport_npcs_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kTalkToScientist = airport_story::kTalkToScientistObjective;
const std::filesystem::path kTalkScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/AirportScientist.input";

// A player at the airport who went through its story up to the scientist's step, the terminal's
// invasion watched. (Short of the camp's story, the map's unlock dialog would take every tap
// meant for the bubbles.)
void StorePlayerAtTheScientistsStep(const SaveFolder& save) {
    game::GameSaveDataV2 main = airport_story::PlayerAtTheAirport();
    airport_story::CompleteSteps(main, airport_story::StepsBefore(kTalkToScientist));
    save.StoreRecord(main);
}

int GasMasks(const SaveFolder& save) {
    return harvest_runs::HeldAmount(save.StoredRecord<game::InventorySaveData>(),
                                    "ZombieNestsGasMask");
}

// The guards stand at the airport's gate on watch and the scientist waits near the centre; the
// player walks over, reads his bubble on and claims the gas masks, and he walks to his field
// lab. The next start stands him there at once and gives nothing again.
TEST(AirportNpcsRun, TheGuardsStandAtTheGateAndTheScientistGivesHisGasMasksOnce) {
    SaveFolder save;
    StorePlayerAtTheScientistsStep(save);

    const RunResult talked = RunAshcamp(save, 900, {}, kTalkScript);

    ASSERT_EQ(talked.exitCode, 0) << talked.log;
    EXPECT_THAT(talked.npcs, Contains("Guard OnWatch Idle at -16.5 -16.5")) << talked.log;
    EXPECT_THAT(talked.npcs, Contains("Guard OnWatch Idle at -11.5 -16.5")) << talked.log;
    EXPECT_THAT(talked.npcs, Contains("Scientist Greeting Idle at -6.5 4.5")) << talked.log;
    EXPECT_THAT(talked.taps,
                ElementsAre(app_test::kSpeechBubbleButton, app_test::kSpeechBubbleButton))
        << talked.log;
    EXPECT_THAT(talked.npcs, Contains(StartsWith("Scientist AtWork Idle at -9."))) << talked.log;
    EXPECT_EQ(GasMasks(save), 3);
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(progress.completedCheckpoints, Contains("SCIENTIST_REWARD_ITEM_GIVE"));
    EXPECT_THAT(harvest_runs::MapData(progress, game::MapType::AirportHub).completedObjectives,
                Contains(kTalkToScientist));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.npcs, Contains("Scientist AtWork Idle at -9.5 8.5")) << again.log;
    EXPECT_THAT(again.npcs, Not(Contains(StartsWith("Scientist Greeting Idle")))) << again.log;
    EXPECT_EQ(GasMasks(save), 3);
}

}  // namespace airport_npcs_run
