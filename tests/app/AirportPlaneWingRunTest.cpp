#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/utils/Constants.h"
#include "objectives/Checkpoints.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/AirportStory.h"
#include "tests/support/HarvestRuns.h"

namespace airport_plane_wing_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

const std::filesystem::path kWingScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/AirportPlaneWing.input";
constexpr const char* kWingStep = airport_story::kPlaneWingObjective;

// Past the scientist, the wing's repair run out: the player walks over from the terminal and
// claims it, which does the wing's step and unlocks the island; the panel asks for the flight,
// the travel panel's map button opens the expedition map on the island and its enter button
// flies there, where the plane lands. The next start opens on the island, landed.
TEST(AirportPlaneWingRun, TheWingsClaimUnlocksTheIslandAndTheFlightLandsThere) {
    SaveFolder save;
    game::GameSaveDataV2 player = airport_story::PlayerAtTheAirport();
    airport_story::CompleteSteps(player, airport_story::StepsBefore(kWingStep));
    app_test::AddRunOutRepair(player, std::string(game::Constants::REPAIRABLE_BUILDING_PLANE_WING),
                              {{"MetalParts", 20, false}, {"Metal", 30, false}},
                              game::MapType::AirportHub);
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, 1500, {}, kWingScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.taps, ElementsAre("UI/Dialogs/ClaimDialog/Claim",
                                      "UI/Dialogs/GameplayDialog/TravelButtonHolder/"
                                      "TravelPanel/Expeditions/MapButton",
                                      "UI/Dialogs/ExpeditionMapDialog/InfoWidgets/"
                                      "ExpeditionMapHubInfoWidget/EnterHub/Enter"))
        << run.log;
    EXPECT_THAT(run.objectives, Contains("Repair the plane's wing 0/1, Claim")) << run.log;
    EXPECT_THAT(run.objectives, Contains("Fly to the island 0/1")) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ClaimDialog opened")) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ExpeditionMapDialog opened")) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene WendriksIslandHub")) << run.log;
    EXPECT_THAT(run.cinematics, Contains("PlaneLanding")) << run.log;
    ASSERT_FALSE(run.states.empty());
    EXPECT_EQ(run.states.back(), "HarvestingState") << run.log;
    const game::GameSaveDataV2 progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(harvest_runs::MapData(progress, game::MapType::AirportHub).completedObjectives,
                IsSupersetOf({kWingStep, airport_story::kFlyToIslandObjective}));
    EXPECT_EQ(progress.currentHub, game::MapType::WendriksIslandHub);
    EXPECT_THAT(progress.completedCheckpoints,
                Contains(game::Checkpoints::WendrikIsland::PLANE_LANDED));

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene WendriksIslandHub")) << again.log;
    EXPECT_THAT(again.cinematics, Not(Contains("PlaneLanding"))) << "landed once";
}

}  // namespace airport_plane_wing_run
