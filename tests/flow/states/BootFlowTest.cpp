/*
 * Drives the game's state machine over a rig of fakes and compares the journal they write with the
 * expected steps, in order. A test sets up the fakes, enters a state, runs frames, and then
 * finishes the scene change itself, since a boot ends at a load request that the rig only records.
 * Clearing the journal between phases lets each phase be checked alone. The tests cover the boot
 * with and without a connection, a failing step, a reboot, hub play, quitting and the choice of
 * play mode.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/time/Application.h"
#include "engine/time/CrashReportHandler.h"
#include "flow/states/DecideGameModeState.h"
#include "flow/states/FlowRig.h"

namespace game::states_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using BootFlow = FlowRig;

// Without a connection the device's records are still migrated, on the device only.
const std::vector<std::string> kBootToLevelChoice = {"-> BootstrapState",
                                                     "tickables paused",
                                                     "assets",
                                                     "progress 0.4 over 3 s",
                                                     "build number sent",
                                                     "crash reports",
                                                     "graphics quality",
                                                     "engine services",
                                                     "-> ConnectToCloudState",
                                                     "progress 0.6 over 1 s",
                                                     "migrated",
                                                     "-> InitializationState",
                                                     "progress 0.85 over 1 s",
                                                     "async initializations",
                                                     "auto save started",
                                                     "-> LoadLevelState",
                                                     "level event start",
                                                     "-> LoadSceneState"};

// A save left at its defaults leads to the driving intro, so this is the path of a new player.
TEST_F(BootFlow, AFreshSaveBootsWithoutConnectionIntoTheIntroDrive) {
    machine->Enter<BootstrapState>();
    RunFrames();
    EXPECT_THAT(journal, ElementsAreArray(kBootToLevelChoice));
    EXPECT_TRUE(configs.IsLoaded());
    EXPECT_THAT(scenes.loadRequests, ElementsAre("DrivingIntro"));

    // From here the journal holds just what follows the loaded scene.
    journal.clear();
    FinishSceneChange("DrivingIntro", MapType::Driving);
    EXPECT_THAT(journal, ElementsAre("-> DecideGameModeState", "-> DrivingState",
                                     "progress curtain hidden after 0.3 s", "tickables released"));
}

// The connection is there but no backend session comes of it, so the boot takes the migration
// branch and still goes on to the level choice.
TEST_F(BootFlow, AConnectedStartWithoutASessionMigratesAndUploadsTheDeviceRecords) {
    clock.hasConnection = true;
    machine->Enter<BootstrapState>();
    RunFrames();
    // The first nine entries, up to and including ConnectToCloudState, are the same with a
    // connection.
    std::vector<std::string> expected(kBootToLevelChoice.begin(), kBootToLevelChoice.begin() + 9);
    for (const char* step : {"session restore", "login sent", "-> MigrateSaveDataState", "migrated",
                             "upload", "-> InitializationState"}) {
        expected.push_back(step);
    }
    // Entries 9 to 11 of the offline list (progress 0.6, migrated, InitializationState) give way
    // to the six steps above. The shared part resumes at index 12, progress 0.85, which makes 9 +
    // 6 + 6 = 21 entries.
    expected.insert(expected.end(), kBootToLevelChoice.begin() + 12, kBootToLevelChoice.end());
    EXPECT_THAT(journal, ElementsAreArray(expected));
    EXPECT_TRUE(log.Contains("Cloud synchronisation skipped: no backend session"));
}

// A boot step that fails must not leave the start waiting unseen behind the loading screen.
TEST_F(BootFlow, AFailingBootStepEndsTheStartWithItsReason) {
    engineServices.failure = "the online services refused the project";
    machine->Enter<BootstrapState>();
    RunFrames();

    // The machine stays in the state that failed, and the reason carries that state's name in
    // brackets in front of the step's own message.
    EXPECT_EQ(ActiveState(), "BootstrapState");
    EXPECT_TRUE(startupFailure.Failed());
    EXPECT_EQ(startupFailure.Reason(), "[BootstrapState] the online services refused the project");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The game cannot start"));
}

TEST_F(BootFlow, AHubPlayerReachesHarvestingAndTheTickablesAreReleasedLast) {
    // Three completed levels with the breaking lesson done send the player to the camp instead of
    // the intro drive.
    MainSave()->completedLevel = 3;
    MainSave()->completedTutorials.push_back("BreakingResourceTutorial");
    // The event level of 2 lies above the configured start of 1.
    configs.RemoteGameConfig().startShowingBannerAfterEvent = 1;
    world.eventLevel = 2;
    machine->Enter<BootstrapState>();
    RunFrames();
    ASSERT_THAT(scenes.loadRequests, ElementsAre("CampHub"));

    journal.clear();
    FinishSceneChange("CampHub", MapType::CampHub);
    // A single frame is enough to go from the loaded scene to the end of the hub's start.
    RunFrames(1);
    EXPECT_EQ(ActiveState(), "HarvestingState");
    // The match is exact, so an added, missing or moved step fails here. The tickables must come
    // last, after the player has spawned and input is on.
    EXPECT_THAT(
        journal,
        ElementsAre("-> DecideGameModeState", "-> HarvestingState", "map init", "map location Hub",
                    "current map set", "navigation rescan", "banner refreshed",
                    "open ObjectiveDialog", "open GameplayDialog", "open OverlayDialog",
                    "open ActionCompletedNotificationDialog", "open InterstitialDialog",
                    "curtain hidden over 0.2 s", "progress curtain hidden after 0.3 s",
                    "updates on", "input on", "player spawn", "info popup", "harvesting revive",
                    "tickables released"));
}

// Enters HarvestingState directly, without a boot, to look at what it does on events and whether
// it still reacts after it has been left.
TEST_F(BootFlow, HubPlayReactsToPauseRespawnAndObjectivesUntilLeft) {
    mapType.SetMapType(MapType::TutorialZone);
    machine->Enter<HarvestingState>();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "map location Tutorial"), journal.end());
    // In the tutorial zone the current map is not set, unlike in the camp hub's start above.
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "current map set"), journal.end());

    journal.clear();
    // Pausing closes the gameplay dialog and resuming opens it again; the respawn and the
    // objective follow, and the four entries below must come in this order.
    clock.pausedChanged.Raise(true);
    clock.pausedChanged.Raise(false);
    world.respawn.Raise();
    world.eventLevel = 5;
    CompleteAnObjective();
    EXPECT_THAT(journal, ElementsAre("close GameplayDialog", "open GameplayDialog",
                                     "map location Hub", "banner refreshed"));

    // Once another state is active the same events must leave no entry, which shows that the state
    // stopped listening on its way out.
    machine->Enter<GameLoopState>();
    journal.clear();
    clock.pausedChanged.Raise(true);
    world.respawn.Raise();
    CompleteAnObjective();
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(BootFlow, ARebootCancelsAWaitingBootAndRunsTheWholeFlowAgain) {
    // With the SDK not ready the boot halts after the assets step, which gives the reboot a
    // pending start to cancel.
    boot.sdkReady = false;
    machine->Enter<BootstrapState>();
    RunFrames();
    EXPECT_THAT(journal, ElementsAre("-> BootstrapState", "tickables paused", "assets"));

    // Reset by hand, so that finding it true at the end proves that the second boot paused the
    // tickables again.
    tickables.paused = false;
    journal.clear();
    machine->RebootGame();
    RunFrames();
    EXPECT_THAT(journal,
                ElementsAre("-> RebootGameState", "progress curtain shown", "-> LoadSceneState"));
    EXPECT_TRUE(log.Contains("BootstrapState initialization was canceled: "));
    EXPECT_THAT(scenes.loadRequests, ElementsAre("Intro"));

    boot.sdkReady = true;
    journal.clear();
    FinishSceneChange("Intro", MapType::CampHub);
    RunFrames();
    EXPECT_THAT(journal, ElementsAreArray(kBootToLevelChoice));
    EXPECT_TRUE(tickables.paused);
    // The load requests were not cleared in between, so the reboot's Intro still stands before the
    // second boot's result.
    EXPECT_THAT(scenes.loadRequests, ElementsAre("Intro", "DrivingIntro"));
}

// Errors while the game quits are no crashes: boot switches the capture off on quitting.
TEST_F(BootFlow, QuittingSwitchesTheCrashCaptureOff) {
    // The application is left as the next test expects it: running, capture off.
    struct Restore {
        // Runs however the test is left. Both settings are static and would otherwise carry over
        // into the next test.
        ~Restore() {
            engine::Application::ResetForTests();
            engine::CrashReportHandler::SetCaptureExceptions(false);
        }
    } restore;
    engine::CrashReportHandler::SetCaptureExceptions(true);
    machine->Enter<BootstrapState>();
    RunFrames();
    // Checked before quitting, so that the switch to off below can be put down to Quit().
    EXPECT_TRUE(engine::CrashReportHandler::CaptureExceptions()) << "on while the game runs";

    engine::Application::Quit();
    EXPECT_FALSE(engine::CrashReportHandler::CaptureExceptions());
}

// One expectation for both kinds of result: the loop compares the outcome with the active state,
// or with the message if entering throws.
struct ModeCase {
    MapType mapType;
    const char* outcome;  // the state entered, or the error's message
};

TEST_F(BootFlow, TheMapTypeDecidesThePlayMode) {
    const ModeCase cases[] = {
        {MapType::CampHub, "HarvestingState"},
        {MapType::TutorialZone, "HarvestingState"},
        {MapType::AirportHub, "HarvestingState"},
        {MapType::WendriksIslandHub, "HarvestingState"},
        {MapType::Driving, "DrivingState"},
        {MapType::DrivingToCampHub, "DrivingState"},
        {MapType::ZombieNest, "DecideGameModeState: Unknown map type: ZombieNest"},
        {MapType::Unknown, "DecideGameModeState: Unknown map type: Unknown"},
        {static_cast<MapType>(42), "DecideGameModeState: Unknown map type: 42"},
    };
    // A case that ends the wrong way fails as well, because an error message never equals a
    // state's name. For the value 42, which has no name here, the message shows the number.
    for (const ModeCase& mode : cases) {
        SCOPED_TRACE(mode.outcome);
        mapType.SetMapType(mode.mapType);
        try {
            machine->Enter<DecideGameModeState>();
            EXPECT_EQ(ActiveState(), mode.outcome);
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), mode.outcome);
            // The error leaves the deciding state active; no play state has been entered.
            EXPECT_EQ(ActiveState(), "DecideGameModeState");
        }
    }
}

}  // namespace
}  // namespace game::states_test
