/*
 * Checks which scene or state LoadLevelState chooses from the saved records, the remote config and
 * the state of the world. Each test prepares these first, because the choice is made when the
 * state is entered, and then reads the scene load requests, the active state and the records. The
 * parameterized test covers the choice itself. The tests after it finish scene changes by hand to
 * reach the fallback to the camp, or look at a single path such as the nest run or a removed
 * expedition level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/states/FlowRig.h"
#include "flow/states/LoadLevelState.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"

namespace game::states_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// How much of an expedition the saves hold. FlagOnly sets the flag without any run data;
// KnownLevel and UnknownLevel store the same run, but only for KnownLevel does the world know the
// level.
enum class Expedition { None, FlagOnly, KnownLevel, UnknownLevel };

// The defaults describe a player with no tutorial, expedition or nest run, so a case names just
// what differs. The cases use designated initializers, which must follow the order of declaration:
// moving a field here means reordering the cases too.
struct ChoiceCase {
    const char* name;
    int completedLevel;
    bool tutorialCompleted = false;
    bool introDriveDisabled = false;
    Expedition expedition = Expedition::None;
    bool unfinishedNest = false;
    const char* currentHub = "AirportHub";
    // What follows: the scene loaded, or the state entered with no scene load.
    const char* scene = "";
    const char* state = "LoadSceneState";
    bool progressReset = false;
    int levelAfter = -100;  // the main record's completedLevel afterwards, when checked
};

class LevelChoice : public FlowRig, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelChoice, ChoosesFromTheSaves) {
    const ChoiceCase& choice = GetParam();
    // The pointer is kept because a reset is recognised by the main record being a different
    // object afterwards.
    const auto old = MainSave();
    old->completedLevel = choice.completedLevel;
    old->transferredToNakama = true;
    if (choice.tutorialCompleted) {
        old->completedTutorials.push_back("BreakingResourceTutorial");
    }
    saves.SaveData(old);
    // Stored only so that a reset has something to remove; its key is looked up again below.
    saves.SaveData(std::make_shared<InventorySaveData>());
    configs.RemoteGameConfig().disableIntroDrivingScene = choice.introDriveDisabled;
    if (choice.expedition != Expedition::None) {
        auto expeditions = saves.LoadData<ExpeditionsSaveData>();
        expeditions->currentlyInExpedition = true;
        if (choice.expedition != Expedition::FlagOnly) {
            CurrentExpeditionSaveData unfinished;
            // Zone and level must match the pair put into knownLevels below, or the KnownLevel
            // case would behave like UnknownLevel.
            unfinished.currentExpeditionZoneName = ExpeditionZoneName::ShoppingMall;
            unfinished.currentExpeditionLevelIndex = 4;
            expeditions->unfinishedExpeditionData = unfinished;
        }
        if (choice.expedition == Expedition::KnownLevel) {
            world.knownLevels.insert({ExpeditionZoneName::ShoppingMall, 4});
        }
    }
    world.unfinishedNest = choice.unfinishedNest;
    world.currentHub = choice.currentHub;

    machine->Enter<LoadLevelState>();

    EXPECT_EQ(ActiveState(), choice.state);
    // An empty scene name means that no load may be requested at all, not that the scene goes
    // unchecked.
    if (*choice.scene != '\0') {
        EXPECT_THAT(scenes.loadRequests, ElementsAre(choice.scene));
    } else {
        EXPECT_THAT(scenes.loadRequests, IsEmpty());
    }
    const auto now = MainSave();
    // This compares pointers, not contents: progress that is kept stays in the same object, while
    // a reset puts a new record in its place.
    EXPECT_EQ(now != old, choice.progressReset);
    EXPECT_EQ(saves.documents.contains(InventorySaveData::Type().Key()), !choice.progressReset);
    // The transfer mark was set before the choice and has to survive a reset, or the account would
    // go through the legacy transfer again.
    EXPECT_TRUE(now->transferredToNakama);
    // The value -100 means unchecked. Zero or -1 would not do as a marker, because zero and
    // negative levels are valid inputs here.
    if (choice.levelAfter != -100) {
        EXPECT_EQ(now->completedLevel, choice.levelAfter);
    }
}

// The cases walk the level boundaries. Zero and below is a new player, 2 still drives to the hub,
// and from 3 on the expedition, nest and hub are considered. At level 2 a missing tutorial flag
// resets the progress yet leaves the level at 2, while at level 5 the same missing flag resets
// nothing. VanishedExpeditionLevelLoadsTheHub also sets an unfinished nest, which shows that a
// stored expedition run is dealt with first and that the nest is not used as its substitute.
INSTANTIATE_TEST_SUITE_P(
    Saves, LevelChoice,
    ::testing::Values(
        ChoiceCase{.name = "NewPlayerDrivesIn", .completedLevel = 0, .scene = "DrivingIntro"},
        ChoiceCase{
            .name = "NegativeLevelCountsAsNew", .completedLevel = -4, .scene = "DrivingIntro"},
        ChoiceCase{.name = "IntroDriveDisabledStartsTheTutorialAfresh",
                   .completedLevel = 0,
                   .introDriveDisabled = true,
                   .scene = "TutorialZone",
                   .progressReset = true,
                   .levelAfter = 1},
        ChoiceCase{.name = "TutorialDoneDrivesToTheHub",
                   .completedLevel = 2,
                   .tutorialCompleted = true,
                   .scene = "DrivingTutorialToHub",
                   .levelAfter = 2},
        ChoiceCase{.name = "TutorialLeftHalfWayIsReset",
                   .completedLevel = 2,
                   .scene = "DrivingTutorialToHub",
                   .progressReset = true,
                   .levelAfter = 2},
        ChoiceCase{.name = "ExpeditionIgnoredInTheOpening",
                   .completedLevel = 2,
                   .tutorialCompleted = true,
                   .expedition = Expedition::KnownLevel,
                   .scene = "DrivingTutorialToHub"},
        ChoiceCase{.name = "UnfinishedExpeditionResumes",
                   .completedLevel = 3,
                   .tutorialCompleted = true,
                   .expedition = Expedition::KnownLevel,
                   .scene = "Expedition"},
        ChoiceCase{.name = "VanishedExpeditionLevelLoadsTheHub",
                   .completedLevel = 3,
                   .tutorialCompleted = true,
                   .expedition = Expedition::UnknownLevel,
                   .unfinishedNest = true,
                   .scene = "AirportHub"},
        ChoiceCase{.name = "ExpeditionFlagWithoutDataIsIgnored",
                   .completedLevel = 3,
                   .tutorialCompleted = true,
                   .expedition = Expedition::FlagOnly,
                   .scene = "AirportHub"},
        ChoiceCase{.name = "UnfinishedNestContinues",
                   .completedLevel = 3,
                   .tutorialCompleted = true,
                   .unfinishedNest = true,
                   .state = "LoadLevelState"},
        ChoiceCase{.name = "HubPlayerWithoutTheTutorialFlagKeepsProgress",
                   .completedLevel = 5,
                   .scene = "AirportHub",
                   .levelAfter = 5},
        ChoiceCase{.name = "InvalidHubFallsBackToCampHub",
                   .completedLevel = 3,
                   .tutorialCompleted = true,
                   .currentHub = "",
                   .scene = "CampHub"},
        ChoiceCase{.name = "NonHubSceneFallsBackToCampHub",
                   .completedLevel = 3,
                   .tutorialCompleted = true,
                   .currentHub = "Expedition",
                   .scene = "CampHub"}),
    [](const auto& info) { return std::string(info.param.name); });

// A level whose scene cannot be loaded falls back to the camp; a camp that cannot be loaded
// ends the start with the reason instead of waiting on it.
TEST_F(FlowRig, ASceneThatFailsToLoadFallsBackToTheCampAndWithoutTheCampTheStartEnds) {
    MainSave()->completedLevel = 3;
    MainSave()->completedTutorials.push_back("BreakingResourceTutorial");
    world.currentHub = "AirportHub";
    machine->Enter<LoadLevelState>();
    ASSERT_THAT(scenes.loadRequests, ElementsAre("AirportHub"));

    // The error has to be set before the event is raised, since the outcome is judged when the
    // change finishes. It stays set, so the camp's load fails in the same way.
    scenes.changeError = "no scene of that name in the catalog";
    scenes.finished.Raise();
    EXPECT_THAT(scenes.loadRequests, ElementsAre("AirportHub", "CampHub"));
    EXPECT_FALSE(startupFailure.Failed());

    // This second raise ends the camp's load. With no further scene to fall back to, the failure
    // is recorded as the reason the start ended.
    scenes.finished.Raise();
    EXPECT_EQ(ActiveState(), "LoadSceneState");
    EXPECT_EQ(startupFailure.Reason(),
              "the scene CampHub could not be loaded: no scene of that name in the catalog");
}

// A scene that loads but whose play cannot be entered is no loaded scene: the level falls back
// to the camp, and a camp whose play cannot be entered ends the start, naming it.
TEST_F(FlowRig, AScenesPlayThatCannotBeEnteredFallsBackToTheCampAndWithoutItTheStartEnds) {
    // Level 1 with the tutorial flag set leads to TutorialZone, a scene other than the camp, which
    // leaves room for one fallback.
    MainSave()->completedLevel = 1;
    MainSave()->completedTutorials.push_back("BreakingResourceTutorial");
    machine->Enter<LoadLevelState>();
    ASSERT_THAT(scenes.loadRequests, ElementsAre("TutorialZone"));

    // The scene itself loads without error here; it is the map type that DecideGameModeState
    // rejects. That is why the message says started, not loaded.
    FinishSceneChange("TutorialZone", MapType::ZombieNest);
    EXPECT_THAT(scenes.loadRequests, ElementsAre("TutorialZone", "CampHub"));
    EXPECT_EQ(ActiveState(), "LoadSceneState");
    EXPECT_TRUE(
        log.Contains("Continuing in CampHub: the scene TutorialZone could not be started: "
                     "DecideGameModeState: Unknown map type: ZombieNest"));
    EXPECT_FALSE(startupFailure.Failed());

    // A different bad map type for the camp shows that the reason comes from this second failure
    // and not from the first.
    FinishSceneChange("CampHub", MapType::Unknown);
    EXPECT_EQ(startupFailure.Reason(),
              "the scene CampHub could not be started: DecideGameModeState: Unknown map type: "
              "Unknown");
}

TEST_F(FlowRig, OutsideBootTheCurrentSceneIsKeptAndItsModeDecided) {
    // The name of the current scene marks this as a start outside boot. LoadLevelState then skips
    // the choice from the saves, and the map type alone decides the state that follows.
    scenes.sceneName = "CampHub";
    MainSave()->completedLevel = 3;
    mapType.SetMapType(MapType::Driving);
    machine->Enter<LoadLevelState>();
    EXPECT_THAT(scenes.loadRequests, IsEmpty());
    EXPECT_EQ(ActiveState(), "DrivingState");
}

TEST_F(FlowRig, ANestRunIsContinuedThroughTheNestsFacade) {
    MainSave()->completedLevel = 4;
    MainSave()->completedTutorials.push_back("BreakingResourceTutorial");
    world.unfinishedNest = true;
    machine->Enter<LoadLevelState>();
    // The exact match on the journal also rules out further steps: the level event starts once,
    // before the nest is continued, and no other state is entered.
    EXPECT_THAT(journal,
                ElementsAre("-> LoadLevelState", "level event start", "zombie nest continued"));
}

// Left flagged, every boot would look for the removed level again.
TEST_F(FlowRig, AnUnfinishedRunOfARemovedLevelIsForgottenAtBoot) {
    MainSave()->completedLevel = 4;
    MainSave()->completedTutorials.push_back("BreakingResourceTutorial");
    auto expeditions = saves.LoadData<ExpeditionsSaveData>();
    expeditions->currentlyInExpedition = true;
    // The zone is left at its default, which the log line reports as zone 0, and no known level is
    // registered, so level 9 counts as removed.
    CurrentExpeditionSaveData unfinished;
    unfinished.currentExpeditionLevelIndex = 9;
    unfinished.currentExpeditionSeed = 42;
    expeditions->unfinishedExpeditionData = unfinished;
    saves.SaveData(expeditions);

    machine->Enter<LoadLevelState>();

    EXPECT_THAT(scenes.loadRequests, ElementsAre("CampHub"));
    const auto saved = saves.LoadData<ExpeditionsSaveData>();
    // Only the flag is cleared. The run's data stays in the record, which the seed of 42 confirms.
    EXPECT_FALSE(saved->currentlyInExpedition);
    // Asserted, since the next line reads through the optional.
    ASSERT_TRUE(saved->unfinishedExpeditionData);
    EXPECT_EQ(saved->unfinishedExpeditionData->currentExpeditionSeed, 42U);
    EXPECT_TRUE(log.Contains("zone 0 level 9, which no longer exists"));
}

}  // namespace
}  // namespace game::states_test
