#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/CampStoryEnd.h"
#include "tests/support/HarvestRuns.h"

namespace camp_story_end_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using game::ExpeditionZoneName;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kTruckMetalClaimScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/TruckMetalClaim.input";
const std::filesystem::path kCampMapStepScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/CampMapStep.input";
const std::filesystem::path kAirportRoadScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/AirportRoad.input";
constexpr const char* kAirportRoadGate = "383d80af-95c9-488e-babf-d7ab02da4180";

// The zones past the train crash do not ship: with every shipped level won, the check of which
// enemies are unlocked walks on into them at each scene, as the zones' rules log it.
const app_test::ExpectedErrors kUnshippedZones = {
    {"Expedition zone config for MilitaryBase is null", "the military base does not ship"},
    {"Expedition zone config for Museum is null", "the museum does not ship"},
    {"Expedition zone config for MovieStudio is null", "the movie studio does not ship"},
    {"Expedition zone config for Locked1 is null", "a locked zone, not shipped"},
    {"Expedition zone config for Locked2 is null", "a locked zone, not shipped"},
    {"Expedition zone config for Locked3 is null", "a locked zone, not shipped"}};

// A player past the camp's mini-games and the truck's level 2, two of the district's three
// levels won: the panel asks for the district's levels. With every level of every zone won, the
// next start finds both level steps done, the panel passing through them to ask for the truck's
// next upgrade, and once the garage has none left for the last step, a look around from the
// lookout, past it for metal parts from the courier, and past them for the camp's rebuild;
// neither the expeditions step nor the upgrades are kept as done, so they are asked for again at
// every start.
TEST(CampStoryEndRun, PastTheMiniGamesThePanelAsksForTheZonesLevelsUntilEveryLevelIsWon) {
    SaveFolder save;
    save.StoreRecord(camp_story_end::PlayerAtTheLevels());
    save.StoreRecord(camp_story_end::TruckAtLevelTwo());
    game::ExpeditionsSaveData expeditions;
    camp_story_end::WinLevels(expeditions, ExpeditionZoneName::VacationDistrict, 3, 2);
    save.StoreRecord(expeditions);

    const RunResult district = RunAshcamp(save, 400);

    ASSERT_EQ(district.exitCode, 0) << district.log;
    EXPECT_TRUE(district.errors.empty()) << district.log;
    EXPECT_THAT(district.objectives,
                Contains(StartsWith("Complete all levels in Vacation District 2/3")))
        << district.log;

    save.StoreRecord(
        camp_story_end::EveryShippedLevelWon(save.StoredRecord<game::ExpeditionsSaveData>()));
    const RunResult won = RunAshcamp(save, 400, {}, {}, kUnshippedZones);

    ASSERT_EQ(won.exitCode, 0) << won.log;
    EXPECT_THAT(won.objectives, Contains(StartsWith("Complete every expedition level")))
        << "passed through on the way out";
    ASSERT_FALSE(won.objectives.empty());
    EXPECT_EQ(won.objectives.back(), "Upgrade the truck in the garage 0/1, Metal missing 15")
        << "the garage's last objective";

    game::GarageSaveData garage = save.StoredRecord<game::GarageSaveData>();
    garage.carCurrentLevel = 2;
    garage.carCurrentVisuals = 2;
    garage.carLevelData.emplace_back().carLevelObjectiveData = {
        camp_story_end::GarageObjectiveWaitedOut(300, true)};
    save.StoreRecord(garage);
    const RunResult upgraded = RunAshcamp(save, 400, {}, {}, kUnshippedZones);

    ASSERT_EQ(upgraded.exitCode, 0) << upgraded.log;
    ASSERT_FALSE(upgraded.objectives.empty());
    EXPECT_EQ(upgraded.objectives.back(), "Look around from the camp lookout 0/1")
        << "the one step left, a look around that nothing else asked for";
    const game::GameSaveDataV2 progress = save.StoredRecord<game::GameSaveDataV2>();
    const std::vector<std::string>& camp = harvest_runs::CampHub(progress).completedObjectives;
    EXPECT_THAT(camp, Contains(camp_story_end::kCurrentZoneObjective));
    EXPECT_THAT(camp, Not(Contains(camp_story_end::kExpeditionsObjective)));
    EXPECT_THAT(camp, Not(Contains(camp_story_end::kTruckUpgradesObjective)));

    game::GameSaveDataV2 lookedAround = progress;
    lookedAround.mapsData[game::MapType::CampHub].completedObjectives.push_back(
        camp_story_end::kLookAroundObjective);
    save.StoreRecord(lookedAround);
    const RunResult courier = RunAshcamp(save, 400, {}, {}, kUnshippedZones);

    ASSERT_EQ(courier.exitCode, 0) << courier.log;
    ASSERT_FALSE(courier.objectives.empty());
    EXPECT_EQ(courier.objectives.back(), "Have the courier make metal parts 0/1")
        << "past the look around, the courier's metal parts";

    game::GameSaveDataV2 pastTheCourier = lookedAround;
    pastTheCourier.mapsData[game::MapType::CampHub].completedObjectives.push_back(
        camp_story_end::kCourierMetalPartsObjective);
    save.StoreRecord(pastTheCourier);
    const RunResult rebuild = RunAshcamp(save, 400, {}, {}, kUnshippedZones);

    ASSERT_EQ(rebuild.exitCode, 0) << rebuild.log;
    ASSERT_FALSE(rebuild.objectives.empty());
    EXPECT_EQ(rebuild.objectives.back(), "Rebuild the camp 0/1, Wood missing 150, Metal missing 50")
        << "last, the camp's rebuild, whose materials the panel shows before tool level 20";
}

// Past the camp's rebuild and the look at the map the panel asks for the coil winder's mounting
// plate, the first of the two steps that set the broken winder working.
TEST(CampStoryEndRun, PastTheMapThePanelAsksForTheCoilWindersMountingPlate) {
    SaveFolder save;
    save.StoreRecord(camp_story_end::PlayerPastTheMap());
    save.StoreRecord(camp_story_end::GarageWithNothingLeft());
    save.StoreRecord(camp_story_end::EveryShippedLevelWon());

    const RunResult run = RunAshcamp(save, 400, {}, {}, kUnshippedZones);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_FALSE(run.objectives.empty());
    EXPECT_EQ(run.objectives.back(), "Find the coil winder's mounting plate 0/1");
}

// Past the coil winder, its road gate's repair run out: the claim opens the road to the
// airport, the panel asks for the trip, the map button shows the airport on the expedition map
// and its enter button takes the player there, into the airport's hub play, which the next
// start goes on in.
TEST(CampStoryEndRun, PastTheWinderTheRoadGatesClaimOpensTheTripToTheAirport) {
    SaveFolder save;
    game::GameSaveDataV2 player = camp_story_end::PlayerPastTheCoilWinder();
    // Long past the hotel's boss, the map's first showing of the bosses is over.
    player.completedCheckpoints.push_back("FIRST_BOSS_OPEN");
    app_test::AddRunOutRepair(player, kAirportRoadGate,
                              {{"WoodenPlank", 10, false}, {"Metal", 15, false}});
    save.StoreRecord(player);
    save.StoreRecord(camp_story_end::GarageWithNothingLeft());
    save.StoreRecord(camp_story_end::EveryShippedLevelWon());

    const RunResult run = RunAshcamp(save, 1700, {}, kAirportRoadScript, kUnshippedZones);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 4U) << run.log;
    EXPECT_THAT(run.objectives, Contains("Open the road to the airport 0/1, Claim")) << run.log;
    EXPECT_THAT(run.objectives, Contains("Travel to the airport 0/1")) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ClaimDialog opened")) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: ExpeditionMapDialog opened")) << run.log;
    EXPECT_THAT(run.summary, HasSubstr("scene AirportHub")) << run.log;
    ASSERT_FALSE(run.states.empty());
    EXPECT_EQ(run.states.back(), "HarvestingState") << run.log;
    const game::GameSaveDataV2 progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_EQ(progress.currentHub, game::MapType::AirportHub);
    EXPECT_THAT(harvest_runs::CampHub(progress).completedObjectives,
                IsSupersetOf({camp_story_end::kAirportRoadObjective,
                              camp_story_end::kTravelToAirportObjective}));

    const RunResult again = RunAshcamp(save, 300, {}, {}, kUnshippedZones);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene AirportHub")) << again.log;
}

// A player back in the camp from the zombie nests: the panel asks for the fuse box; past the
// circuit panel, for the water valve; past the valve, for 10 Metal got by trading, then for the
// mechanic's Metal and the truck at level 2; past the truck, for the supply depot's rubble, its
// planks, then its whole repair.
TEST(CampStoryEndRun, PastTheNestsThePanelAsksForTheCampsMiniGamesThenTheTruckAndTheDepot) {
    struct Case {
        const char* player;
        std::vector<std::string> done;
        const char* asked;
    };
    std::vector<std::string> pastThePanel = camp_story_end::kStoryToTheNests;
    pastThePanel.insert(pastThePanel.end(), {camp_story_end::kFuseBoxObjective,
                                             camp_story_end::kCircuitPanelObjective});
    std::vector<std::string> depotPlanked = camp_story_end::StoryToTheDepotsPlanks();
    depotPlanked.push_back(camp_story_end::kDepotPlanksObjective);
    std::vector<std::string> pumped = camp_story_end::StoryToTheCisterns();
    pumped.push_back(camp_story_end::kCisternPumpObjective);
    const std::vector<Case> cases = {
        {"back from the nests", camp_story_end::kStoryToTheNests, "Repair the fuse box 0/1"},
        {"past the circuit panel", pastThePanel, "Adjust the water valve 0/1"},
        {"past the water valve", camp_story_end::StoryToTheMetalTrade(), "Trade for 10 Metal 0/10"},
        {"past the Metal trade", camp_story_end::StoryToTheMechanic(),
         "Bring the mechanic 10 Metal 0/1"},
        {"past the mechanic", camp_story_end::StoryToTheTruck(), "Bring the truck to level 2 1/2"},
        {"past the truck's level", camp_story_end::StoryToTheDepot(),
         "Clear the rubble by the supply depot 0/1, Level 1"},
        {"past the depot's rubble", camp_story_end::StoryToTheDepotsPlanks(),
         "Put 10 planks into the supply depot 0/10"},
        {"past the depot's planks", depotPlanked,
         "Repair the supply depot 0/1, WoodenPlank missing 10, Wood missing 20"},
        {"past the depot's repair", camp_story_end::StoryToTheCisterns(),
         "Pump the fuel between the cisterns 0/1"},
        {"past the cisterns' pumping", pumped, "Kill the zombies the pump drew 0/3"},
    };
    for (const Case& player : cases) {
        SCOPED_TRACE(player.player);
        SaveFolder save;
        save.StoreRecord(camp_story_end::CampPlayerWith(player.done));

        const RunResult run = RunAshcamp(save, 400);

        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.errors.empty()) << run.log;
        EXPECT_THAT(run.objectives, Contains(player.asked)) << run.log;
    }
}

// Every level won and the truck's Metal waited out: the radio's mechanic opens the garage, and
// the Metal's claim brings up the last step, the gold bracelet the truck's level 3 needs.
TEST(CampStoryEndRun, ClaimingTheTrucksMetalThePanelAsksForTheGoldBraceletOfItsLevelThree) {
    SaveFolder save;
    game::GameSaveDataV2 player = camp_story_end::PlayerAtTheLevels();
    // The camp rebuilt, so the radio is open and its mechanic line opens the garage.
    player.mapsData[game::MapType::CampHub].completedObjectives.push_back(
        camp_story_end::kCampRebuildObjective);
    save.StoreRecord(player);
    game::GarageSaveData garage = camp_story_end::TruckAtLevelTwo();
    garage.carLevelData.emplace_back().carLevelObjectiveData = {
        camp_story_end::GarageObjectiveWaitedOut(300, false)};
    save.StoreRecord(garage);
    save.StoreRecord(camp_story_end::EveryShippedLevelWon());

    const RunResult run = RunAshcamp(save, 600, {}, kTruckMetalClaimScript, kUnshippedZones);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.objectives, Contains(StartsWith("Upgrade the truck in the garage"))) << run.log;
    ASSERT_FALSE(run.objectives.empty());
    EXPECT_EQ(run.objectives.back(), "Bring the Gold Bracelet to the truck 0/1") << run.log;
    const game::GarageSaveData claimed = save.StoredRecord<game::GarageSaveData>();
    ASSERT_EQ(claimed.carLevelData.size(), 2U);
    EXPECT_TRUE(claimed.carLevelData[1].carLevelObjectiveData.at(0).isClaimed);
    EXPECT_EQ(claimed.carCurrentLevel, 1) << "the bracelet's objective is still open";
}

// Past the camp's rebuild the panel asks for a look at the map; a tap on the HUD's map button
// opens it, records the step and moves the panel on to the coil winder's plate.
TEST(CampStoryEndRun, PastTheRebuildThePanelAsksForTheMapWhichTheHudsMapButtonOpens) {
    SaveFolder save;
    save.StoreRecord(camp_story_end::PlayerPastTheRebuild());
    save.StoreRecord(camp_story_end::GarageWithNothingLeft());
    save.StoreRecord(camp_story_end::EveryShippedLevelWon());

    const RunResult run = RunAshcamp(save, 700, {}, kCampMapStepScript, kUnshippedZones);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 1U) << run.log;
    ASSERT_GE(run.objectives.size(), 3U) << run.log;
    EXPECT_THAT(std::vector<std::string>(run.objectives.end() - 3, run.objectives.end()),
                ElementsAre("Open the map 0/1", "Open the map 1/1",
                            "Find the coil winder's mounting plate 0/1"))
        << "asked for, done at the tap, and the winder's plate next";
    EXPECT_THAT(run.objectives, Not(Contains(HasSubstr("{"))))
        << "the steps found done as they start (the bracelet's) pass by their names";
    EXPECT_THAT(run.fight, Contains("dialog: MapDialog opened")) << run.log;
    const game::GameSaveDataV2 progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(harvest_runs::CampHub(progress).completedObjectives,
                Contains(camp_story_end::kOpenMapObjective));
}

// The camp's rebuild opens the back lot behind the workshop: a camp started rebuilt lets the
// lot's walker out at its spot, where a camp still to rebuild lets nothing out there.
TEST(CampStoryEndRun, ARebuiltCampLetsTheBackLotsWalkerOutAsItStarts) {
    constexpr const char* kLotWalker = "enemy: Enemy_Walker spawned at 18.0 18.0";
    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "rebuilt" : "still to rebuild");
        SaveFolder save;
        game::GameSaveDataV2 player = camp_story_end::PlayerAtTheLevels();
        if (rebuilt) {
            player.mapsData[game::MapType::CampHub].completedObjectives.push_back(
                camp_story_end::kCampRebuildObjective);
        }
        save.StoreRecord(player);

        const RunResult run = RunAshcamp(save, 300);

        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_TRUE(run.errors.empty()) << run.log;
        if (rebuilt) {
            EXPECT_THAT(run.fight, Contains(kLotWalker)) << run.log;
        } else {
            EXPECT_THAT(run.fight, Not(Contains(kLotWalker))) << run.log;
        }
    }
}

}  // namespace camp_story_end_run
