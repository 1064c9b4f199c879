/*
 * Boots the built game on new save folders and checks the path it takes through its states, from
 * an empty save to a linked account. Each test prepares the folder, calls RunAshcamp and compares
 * the parsed lines, the exit code and, where it matters, the records left behind. Error lines that
 * a test does not list fail it inside RunAshcamp, so the refusal tests name theirs in advance. The
 * last test runs twice on one folder and depends on what the first run stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(AshcampRun, AFreshSaveBootsIntoTheIntroDriveAndKeepsItsProgress) {
    SaveFolder save;
    const RunResult run = RunAshcamp(save, 300);
    EXPECT_EQ(run.exitCode, 0);
    // ElementsAre compares the whole list in order, so an added, dropped or moved state fails the
    // test.
    EXPECT_THAT(run.states,
                ElementsAre("BootstrapState", "ConnectToCloudState", "UploadLocalDataToCloudState",
                            "MigrateSaveDataState", "InitializationState", "LoadLevelState",
                            "LoadSceneState", "DecideGameModeState", "DrivingState"));
    EXPECT_THAT(run.summary, HasSubstr("scene DrivingIntro, state DrivingState"));
    // The summary names the folder passed with --save, which shows that the run used this one.
    EXPECT_THAT(run.summary, HasSubstr(save.Path().string()));
    EXPECT_TRUE(std::filesystem::exists(save.Path() / game::PlatformHost::kSettingsFile));
}

TEST(AshcampRun, AHubPlayerReachesHarvestingInCampHub) {
    SaveFolder save;
    // This record is the only difference from the fresh start above: the first eight states are
    // the same and just the last one changes.
    save.StoreRecord(HubPlayer());

    const RunResult run = RunAshcamp(save, 300);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.states,
                ElementsAre("BootstrapState", "ConnectToCloudState", "UploadLocalDataToCloudState",
                            "MigrateSaveDataState", "InitializationState", "LoadLevelState",
                            "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
}

// The script touches the screen, drags half the stick's range to the right and lets go: the
// scene's joystick turns it into the direction the input service reads, and back to none.
TEST(AshcampRun, AScriptedDragMovesTheJoystickThroughTheInputService) {
    SaveFolder save;
    const std::filesystem::path script = save.Path() / "drag.input";
    std::filesystem::create_directories(save.Path());
    // The temporary stream is destroyed at the end of the statement, so the script is written and
    // closed before the game starts. The last event, at frame 270, still falls within the 300
    // frames.
    std::ofstream(script) << "# press, drag 25 px right, lift\n"
                             "200 touch-down 960 540\n"
                             "205 touch-move 985 540\n"
                             "260 touch-up\n"
                             "270 axis Vertical -1\n";

    const RunResult run = RunAshcamp(save, 300, {}, script);

    EXPECT_EQ(run.exitCode, 0);
    // Four events print three directions: the press alone gives none, the 25 pixel drag gives
    // 0.50, the lift returns to zero and the axis line sets -1.
    EXPECT_THAT(run.inputs, ElementsAre("0.50 0.00", "0.00 0.00", "0.00 -1.00"));
}

TEST(AshcampRun, AnInputScriptThatDoesNotReadNamesItsLineAndRunsNothing) {
    SaveFolder save;
    const std::filesystem::path script = save.Path() / "bad.input";
    std::filesystem::create_directories(save.Path());
    std::ofstream(script) << "200 touch-down 960 540\n"
                             "205 touch-move 985 nan\n";

    const RunResult run =
        RunAshcamp(save, 300, {}, script,
                   {{"bad.input:2: touch-move needs a finite x and y", "the script is refused"}});

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.log, HasSubstr("bad.input:2: touch-move needs a finite x and y"));
    // No state was entered, so the script is refused before the game's flow begins, although the
    // first line was valid.
    EXPECT_THAT(run.states, ::testing::IsEmpty());
}

TEST(AshcampRun, AStickRangeBackwardsOrPastTheStickIsRefusedNamingItsLine) {
    SaveFolder save;
    std::filesystem::create_directories(save.Path());
    // One case each for a reversed range, a value outside -1 to 1 and a command that takes no
    // range.
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"50-20 stick 0 1", "the last not before the first"},
        {"20-50 stick 0 1.5", "stick needs an x and a y from -1 to 1"},
        {"20-50 axis Vertical 1", "a frame range takes only \"stick\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::filesystem::path script = save.Path() / "range.input";
        std::ofstream(script) << "10 axis Vertical 1\n" << c.line << "\n";
        const RunResult run =
            RunAshcamp(save, 10, {}, script, {{c.problem, "the line is refused"}});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.log, HasSubstr("range.input:2: "));
        EXPECT_THAT(run.log, HasSubstr(c.problem));
    }
}

// A pending link from an earlier version attaches the Google identity, the account's one-time
// transfer from the legacy cloud finds no legacy player and keeps the device's progress, and the
// next start of the now transferred account takes the download path.
TEST(AshcampRun, APendingLinkLinksTransfersOnceAndTheNextStartDownloads) {
    SaveFolder save;
    save.StoreRecord(HubPlayer());
    game::SettingsSaveData settings;
    settings.loginUser = true;
    save.StoreRecord(settings);

    // The list covers this run only. The second run passes none, so the same message there would
    // fail the test.
    const RunResult first =
        RunAshcamp(save, 300, {}, {},
                   {{"Save data with key GameSaveDataV2 not found in collection Default",
                     "the account just linked holds no cloud progress yet, and the download of "
                     "its main record logs that"}});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_THAT(
        first.states,
        ElementsAre("BootstrapState", "ConnectToCloudState", "TransferDataToNakamaState",
                    "UploadLocalDataToCloudState", "MigrateSaveDataState", "InitializationState",
                    "LoadLevelState", "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    // The run must clear the pending link, or the next start would find it still set.
    EXPECT_FALSE(save.StoredRecord<game::SettingsSaveData>().loginUser);
    const auto transferred = save.StoredRecord<game::GameSaveDataV2>();
    // This flag and the account link carry over to the second run, whose states show the download
    // in place of the transfer and the upload.
    EXPECT_TRUE(transferred.transferredToNakama);
    EXPECT_EQ(transferred.completedLevel, 3);

    const RunResult second = RunAshcamp(save, 300);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_THAT(second.states,
                ElementsAre("BootstrapState", "ConnectToCloudState", "DownloadCloudSavesState",
                            "MigrateSaveDataState", "InitializationState", "LoadLevelState",
                            "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 3);
}

}  // namespace
