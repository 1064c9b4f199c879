#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/IntroDrive.input";
constexpr int kDriveFrames = 2000;

std::vector<std::string> States(const RunResult& run, std::size_t from) {
    return std::vector<std::string>(run.states.begin() + static_cast<std::ptrdiff_t>(from),
                                    run.states.end());
}

// A fresh save plays the intro drive: the lesson pauses the game until the stick is pushed
// hard right, the car swerves once into the road's edge, bursts the gates, ploughs through
// crowds, and the closing cinematic hands over to the tutorial zone, counted and saved.
TEST(IntroDriveRun, AFreshSaveDrivesThroughTheIntroIntoTheTutorialZone) {
    SaveFolder save;
    const RunResult run = RunAshcamp(save, kDriveFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_GE(run.states.size(), 4u);
    EXPECT_THAT(
        States(run, run.states.size() - 4),
        ElementsAre("DrivingState", "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_THAT(run.summary, HasSubstr("scene TutorialZone, state HarvestingState"));
    ASSERT_EQ(run.drive.size(), 5u) << run.log;
    EXPECT_EQ(run.drive[0], "tutorial shown");
    EXPECT_EQ(run.drive[1], "tutorial completed");
    EXPECT_THAT(run.drive[2], StartsWith("wall hit at "));
    EXPECT_EQ(run.drive[3], "gates opened at 150.0");
    EXPECT_THAT(run.drive[4], StartsWith("cinematic started, "));
    int smashed = 0;
    EXPECT_EQ(std::sscanf(run.drive[4].c_str(), "cinematic started, %d zombies smashed", &smashed),
              1);
    EXPECT_GT(smashed, 0) << "the crowds are in the car's way";
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 1);

    const RunResult again = RunAshcamp(save, 300);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene TutorialZone"));
    EXPECT_THAT(again.states, ::testing::Not(Contains("DrivingState")));
}

// Two opening levels done: the drive to the camp plays untaught (no lesson, no pause) and
// ends in the camp with the third level counted.
TEST(IntroDriveRun, AfterTheTutorialZoneTheDriveToTheCampEndsInTheCamp) {
    SaveFolder save;
    game::GameSaveDataV2 player;
    player.completedLevel = 2;
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, kDriveFrames);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.states, Contains("DrivingState"));
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
    EXPECT_THAT(run.drive, ::testing::Not(Contains("tutorial shown")));
    EXPECT_THAT(run.drive, Contains(StartsWith("cinematic started, ")));
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 3);
}

}  // namespace
