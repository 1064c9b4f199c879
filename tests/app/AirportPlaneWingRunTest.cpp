#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/AirportStory.h"

namespace airport_plane_wing_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::filesystem::path kWingScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/AirportPlaneWing.input";
constexpr const char* kWingStep = airport_story::kPlaneWingObjective;

const game::MapSaveData& Airport(const game::GameSaveDataV2& progress) {
    const game::MapSaveData* map = progress.mapsData.Find(game::MapType::AirportHub);
    static const game::MapSaveData none;
    return map != nullptr ? *map : none;
}

// Past the scientist, the wing's repair run out: the player walks over from the terminal and
// claims it, which does the wing's step and unlocks the island in the save; the panel asks for
// the flight there.
TEST(AirportPlaneWingRun, TheWingsClaimUnlocksTheIslandAndThePanelAsksForTheFlight) {
    SaveFolder save;
    game::GameSaveDataV2 player = airport_story::PlayerAtTheAirport();
    airport_story::CompleteSteps(player, airport_story::StepsBefore(kWingStep));
    app_test::AddRunOutRepair(player, std::string(game::Constants::REPAIRABLE_BUILDING_PLANE_WING),
                              {{"MetalParts", 20, false}, {"Metal", 30, false}},
                              game::MapType::AirportHub);
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, 900, {}, kWingScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene AirportHub")) << run.log;
    EXPECT_THAT(run.taps, ElementsAre("UI/Dialogs/ClaimDialog/Claim")) << run.log;
    EXPECT_THAT(run.objectives, Contains("Repair the plane's wing 0/1, Claim")) << run.log;
    EXPECT_THAT(run.objectives, Contains("Fly to the island 0/1")) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ClaimDialog opened")) << run.log;
    const game::GameSaveDataV2 progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(Airport(progress).completedObjectives, Contains(kWingStep))
        << "the step that unlocks the island";
    EXPECT_EQ(progress.currentHub, game::MapType::AirportHub) << "not flown yet";
}

}  // namespace airport_plane_wing_run
