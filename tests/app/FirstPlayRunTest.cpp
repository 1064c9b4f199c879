#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace first_play_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kFirstPlayScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/FirstPlay.input";
constexpr int kFirstPlayFrames = 9000;
const std::filesystem::path kDepartureScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/FirstPlayDeparture.input";
constexpr int kDepartureFrames = 6000;  // ends on the drive, a few seconds after the gates
constexpr int kDriveFrames = 2000;
const std::filesystem::path kBarrierScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/FirstPlayBarrier.input";
constexpr int kTruckClaimedFrames = 3150;  // of the departure script: the truck's claim is done
constexpr const char* kTutorialDoneObjective = "91cb9138-c752-41df-896a-e96e8b8894c6";
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// The maker's configuration document without the intro drive, with further fields of the game's
// configuration on top.
void StoreConfigWithoutTheDrive(const SaveFolder& save,
                                const nlohmann::json& fields = nlohmann::json::object()) {
    app_test::StoreMakerGameConfig(save, [&fields](nlohmann::json& config) {
        config["disableIntroDrivingScene"] = true;
        config.update(fields);
    });
}

int Occurrences(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos;
         at = text.find(line, at + line.size())) {
        ++count;
    }
    return count;
}

// Where a line is in a run's lines, or their count when it is not there.
std::ptrdiff_t At(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

// Each of `steps` shown, after the one before it.
void ExpectInOrder(const std::vector<std::string>& objectives,
                   const std::vector<std::string>& steps) {
    for (std::size_t step = 1; step < steps.size(); ++step) {
        EXPECT_LT(At(objectives, steps[step - 1]), At(objectives, steps[step]))
            << steps[step - 1] << " before " << steps[step];
    }
}

int Pistols(const game::InventorySaveData& inventory) {
    return static_cast<int>(
        std::count_if(inventory.inventoryItems.begin(), inventory.inventoryItems.end(),
                      [](const game::Equipment& item) { return item.configId == kPistol; }));
}

// Without the drive a fresh save boots into the tutorial zone with the first-play gems; the
// script pushes the stick, taps the panel and breaks the bush, upgrades the tool at the camp
// (its two minutes stepped through) and claims it, then opens the backpack, the tool's cell and
// its info and taps the gates' objective. Every lesson is recorded, and guidance closed.
TEST(FirstPlayRun, AFreshSaveWithoutTheDriveLearnsTheLessonsOfTheTutorialZone) {
    SaveFolder save;
    StoreConfigWithoutTheDrive(save);

    const RunResult run = RunAshcamp(save, kFirstPlayFrames, {}, kFirstPlayScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.states, Not(Contains("DrivingState")));
    EXPECT_THAT(run.summary, HasSubstr("scene TutorialZone, state HarvestingState"));
    EXPECT_THAT(run.loot, Contains("currency_gems 50 from first_play_reward"));
    EXPECT_EQ(run.taps.size(), 8U) << run.log;
    for (int step = 6; step <= 20; ++step) {
        EXPECT_EQ(Occurrences(run.log, "introduction step " + std::to_string(step) + "\n"), 1)
            << "step " << step << "\n"
            << run.log;
    }
    EXPECT_THAT(run.objectives, Contains("Break the bush 1/1"));
    EXPECT_EQ(run.objectives.back(), "Repair the truck 0/1, MetalParts missing 5")
        << "the bush and the tool are done, the truck is next";
    EXPECT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedTutorials,
                ElementsAre("MovementTutorial", "BreakBushTutorial", "HarvestToolTutorial",
                            "InventoryTutorial", "BreakingResourceTutorial"));
}

// The next start plays the zone on from the save the lessons left: two scraps fill the truck,
// whose assembly (shortened by the maker's setting) is claimed; the free tool takes the tool to
// 10, the tool breaks the barrier, and the gun behind it meets the zombie from its crate, which
// the player shoots. The gates' confirm plays the departure and the drive to the camp loads with
// the second level stored. The start after that drives on into the camp with the tutorial kept
// and no second gun.
TEST(FirstPlayRun, ThePlayedZoneDepartsAndTheNextStartDrivesIntoTheCamp) {
    SaveFolder save;
    StoreConfigWithoutTheDrive(save, {{"tutorialZoneTruckRepairDuration", 30}});
    const RunResult lessons = RunAshcamp(save, kFirstPlayFrames, {}, kFirstPlayScript);
    ASSERT_EQ(lessons.exitCode, 0) << lessons.log;
    ASSERT_THAT(save.StoredRecord<game::GameSaveDataV2>().completedTutorials,
                Contains("BreakingResourceTutorial"));

    const RunResult run = RunAshcamp(save, kDepartureFrames, {}, kDepartureScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(
        run.taps,
        ElementsAre("UI/Dialogs/RepairDialog/Content/Scaled/Items/Row/Fix",
                    "UI/Dialogs/RepairDialog/Content/Action",
                    "UI/Dialogs/WorldSpaceDialog/FloatingInfos/ActionProgressFloatingInfo/Claim",
                    "UI/Dialogs/RateUpDialog/No", "UI/Dialogs/LeaveAreaDialog/Confirm"));
    EXPECT_THAT(run.harvested, IsSupersetOf({StartsWith("Scrap A"), StartsWith("Scrap B"),
                                             StartsWith("Barrier")}));
    const std::vector<std::string> steps = {"Repair the truck 0/1, MetalParts done",
                                            "Repair the truck 1/1",
                                            "Pick up the better tool 1/1",
                                            "Break the barrier 0/1, Level 10",
                                            "Break the barrier 1/1",
                                            "Find a weapon 0/1",
                                            "Go to the gates 1/1"};
    ExpectInOrder(run.objectives, steps);
    EXPECT_LT(At(run.objectives, steps.back()), static_cast<std::ptrdiff_t>(run.objectives.size()));
    EXPECT_THAT(run.fight, Contains(StartsWith("enemy: Enemy_Walker Cinematic Enemy died at ")))
        << "the player's gun kills the crate's zombie";
    EXPECT_THAT(run.fight, Not(Contains(StartsWith("player: died"))));
    EXPECT_THAT(run.fight, Contains("dialog: LeaveAreaDialog opened"));
    EXPECT_THAT(run.cinematics, Contains("DepartureCinematic").Times(1));
    EXPECT_EQ(run.states.back(), "DrivingState");
    EXPECT_THAT(run.summary, HasSubstr("scene DrivingTutorialToHub, state DrivingState"));
    EXPECT_EQ(Occurrences(run.log, "Level Event Completed: 1"), 1) << run.log;
    const auto departed = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_EQ(departed.completedLevel, 2);
    const auto bag = save.StoredRecord<game::InventorySaveData>();
    ASSERT_EQ(bag.weapons.size(), 1U);
    EXPECT_EQ(bag.weapons.front().level, 10);
    EXPECT_EQ(Pistols(bag), 1);

    const RunResult drive = RunAshcamp(save, kDriveFrames);

    ASSERT_EQ(drive.exitCode, 0) << drive.log;
    EXPECT_THAT(drive.states, Contains("DrivingState"));
    EXPECT_THAT(drive.log, HasSubstr("Scene was changed to DrivingTutorialToHub"));
    EXPECT_THAT(drive.log, Not(HasSubstr("Scene was changed to TutorialZone"))) << "boots there";
    EXPECT_THAT(drive.drive, Not(Contains("tutorial shown")));
    EXPECT_THAT(drive.summary, HasSubstr("scene CampHub, state HarvestingState"));
    // The zone's gun was the first level; the camp's door is the second and starts with the
    // camp, and the tool, already past level 2, completes the third, which waits for the door's.
    EXPECT_THAT(drive.log, Not(HasSubstr("Level Event Completed"))) << drive.log;
    EXPECT_THAT(drive.log, HasSubstr("Level Event Started: 2"));
    const auto camp = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_EQ(camp.completedLevel, 3);
    ASSERT_EQ(camp.levelEvents.size(), 5U);
    EXPECT_TRUE(camp.levelEvents[0].completed && camp.levelEvents[0].sent);
    EXPECT_FALSE(camp.levelEvents[1].completed);
    EXPECT_TRUE(camp.levelEvents[2].completed && !camp.levelEvents[2].sent);
    EXPECT_THAT(camp.completedTutorials, Contains("BreakingResourceTutorial")) << "no reset";
    EXPECT_TRUE(camp.mapsData.IsCompletedOnAnyMap(kTutorialDoneObjective));
    EXPECT_EQ(Pistols(save.StoredRecord<game::InventorySaveData>()), 1)
        << "the camp grants no second gun";
}

// The barrier waits for the free tool: a player who walks up to it first, truck repaired, does
// not harvest it; once the tool is picked up the same tool breaks it.
TEST(FirstPlayRun, TheBarrierHoldsUntilTheFreeToolIsPickedUp) {
    SaveFolder save;
    StoreConfigWithoutTheDrive(save, {{"tutorialZoneTruckRepairDuration", 30}});
    ASSERT_EQ(RunAshcamp(save, kFirstPlayFrames, {}, kFirstPlayScript).exitCode, 0);
    const RunResult truck = RunAshcamp(save, kTruckClaimedFrames, {}, kDepartureScript);
    ASSERT_EQ(truck.exitCode, 0) << truck.log;
    ASSERT_THAT(truck.objectives, Contains("Repair the truck 1/1"));

    const RunResult run = RunAshcamp(save, 1400, {}, kBarrierScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    // Both walks end at the barrier; only the one after the pickup starts a harvest.
    EXPECT_THAT(run.harvested, ElementsAre("Barrier (health 60)")) << run.log;
    const std::vector<std::string> steps = {
        "Pick up the better tool 1/1", "Break the barrier 0/1, Level 10", "Break the barrier 1/1"};
    ExpectInOrder(run.objectives, steps);
}

}  // namespace first_play_run
