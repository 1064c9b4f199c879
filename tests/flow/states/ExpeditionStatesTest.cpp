/*
 * Drives an expedition from the request for its scene through the build to the running state, and
 * checks the ways it can fail back to the camp. The fake scene service holds each load until the
 * test finishes it, and the fakes write what they are asked to do into one journal, which is how
 * order and absence are checked. Two records decide what is built: the zone record holds the
 * attempts and the next seed, and the expedition save holds an unfinished run, which takes
 * precedence while it is marked as current.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/states/DecideGameModeState.h"
#include "flow/states/ExpeditionState.h"
#include "flow/states/LoadExpeditionState.h"
#include "flow/states/RunRig.h"

namespace game::states_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::Pair;

// In this rig the zone has levels 0 and 1; index 2 is already past its end.
constexpr auto kZone = ExpeditionZoneName::ShoppingMall;

class ExpeditionStates : public RunRig {
protected:
    // Entering the state only asks for the scene. The load must then be finished and some frames
    // run before the level is built and the next state entered.
    void EnterLevel(int level, ExpeditionType type = ExpeditionType::Expedition) {
        machine->Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(kZone, level,
                                                                                     type);
        FinishExpeditionLoad();
        RunFrames();
    }
    // The flag and the data are set together: the data describes the run, and the flag makes the
    // next load resume it.
    void StoreUnfinished(CurrentExpeditionSaveData unfinished) {
        auto expeditions = Expeditions();
        expeditions->currentlyInExpedition = true;
        expeditions->unfinishedExpeditionData = std::move(unfinished);
        saves.SaveData(expeditions);
    }
    // Level 1 before any attempt. The last argument is the attempt number, and the resulting seed
    // is 110.
    void FreshRecord() {
        zones.record.zoneName = kZone;
        zones.record.levelIndex = 1;
        zones.record.seed = ExpeditionSeedFor(1, 1, 0);
    }
};

TEST_F(ExpeditionStates, AFirstAttemptBuildsFromTheAttemptZeroSeedAndRecordsTheRun) {
    FreshRecord();

    EnterLevel(1);

    EXPECT_EQ(ActiveState(), "ExpeditionState");
    EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition"));
    EXPECT_EQ(zones.record.attemptsCount, 1);
    EXPECT_TRUE(zones.record.playedAtLeastOnce);
    // The record already holds the seed of the next attempt, while the level was built from the
    // one before: 110 for this run, 111 for the next.
    EXPECT_EQ(zones.record.seed, 111U);
    const auto expeditions = Expeditions();
    EXPECT_TRUE(expeditions->currentlyInExpedition);
    ASSERT_TRUE(expeditions->unfinishedExpeditionData);
    // The saved run keeps the seed the level was built from and not the advanced one, so resuming
    // it gives the same level.
    EXPECT_EQ(expeditions->unfinishedExpeditionData->currentExpeditionSeed, 110U);
    EXPECT_EQ(expeditions->unfinishedExpeditionData->currentExpeditionZoneName, kZone);
    EXPECT_EQ(expeditions->unfinishedExpeditionData->currentExpeditionLevelIndex, 1);
    // The journal fixes the order: progress is reset before the build, the map is set up after it,
    // the dialogs open on a finished level, and the curtain lifts last.
    EXPECT_TRUE(InOrder(
        journal, {"current ShoppingMall level 1", "regular strategy", "level progress reset",
                  "builder seed 110", "build", "map init", "expedition start sent for attempt 1",
                  "equipment state sent", "progress curtain hidden after 0.3 s",
                  "navigation rescan", "open GameplayDialog", "open ExpeditionGameplayDialog",
                  "open ActionCompletedNotificationDialog", "open InterstitialDialog",
                  "revive strategy 1", "tickables released", "curtain hidden over 0.2 s"}));
    EXPECT_TRUE(log.Contains("Generated expedition with seed 110"));
    EXPECT_TRUE(log.Contains("Expedition ShoppingMall Level 1"));
}

TEST_F(ExpeditionStates, SuccessiveAttemptsOfALevelUseSuccessiveSeeds) {
    FreshRecord();
    EnterLevel(1);
    // Ends the first run. With the flag still set, the next entry would resume it from seed 110
    // and count no attempt.
    Expeditions()->currentlyInExpedition = false;

    EnterLevel(1);

    EXPECT_EQ(zones.record.attemptsCount, 2);
    EXPECT_TRUE(InOrder(journal, {"builder seed 110", "builder seed 111"}));
    // Two attempts have used 110 and 111, which leaves 112 for a third.
    EXPECT_EQ(zones.record.seed, 112U);
}

TEST_F(ExpeditionStates, AnUnfinishedRunRebuildsFromItsSeedWithoutAnAttempt) {
    CurrentExpeditionSaveData unfinished;
    unfinished.currentExpeditionZoneName = kZone;
    unfinished.currentExpeditionLevelIndex = 1;
    // A seed that counting attempts from 110 would not give here, so the builder's journal line
    // proves that it came from the save.
    unfinished.currentExpeditionSeed = 777;
    unfinished.collectedResources.push_back(ResourceInfo("Wood", 5, false));
    StoreUnfinished(unfinished);

    EnterLevel(1);

    EXPECT_EQ(ActiveState(), "ExpeditionState");
    EXPECT_EQ(zones.record.attemptsCount, 0);
    EXPECT_THAT(journal, Contains("builder seed 777"));
    EXPECT_THAT(journal, Not(Contains("level progress reset")));
    // What was collected before the interruption is handed back to the player's tracker.
    EXPECT_THAT(player.tracker.resources, ElementsAre(Pair("Wood", 5)));
    EXPECT_EQ(Expeditions()->unfinishedExpeditionData->currentExpeditionSeed, 777U);
}

TEST_F(ExpeditionStates, APlayerWhoDiedInTheUnfinishedRunSeesTheResultHalfASecondAfterTheBuild) {
    CurrentExpeditionSaveData unfinished;
    unfinished.currentExpeditionZoneName = kZone;
    unfinished.currentExpeditionLevelIndex = 0;
    unfinished.isDead = true;
    StoreUnfinished(unfinished);

    EnterLevel(0);
    // Ten frames fall short of the delay, and the twenty after them carry past it, so the result
    // is seen both hidden and shown.
    RunFrames(10);
    EXPECT_FALSE(runDialogs.result->IsActive());
    RunFrames(20);

    EXPECT_TRUE(runDialogs.result->IsActive());
    // A player who died is shown the result without the button to stay.
    EXPECT_FALSE(runDialogs.stayButton->gameObject()->ActiveSelf());
}

struct MissingCase {
    const char* name;
    ExpeditionZoneName zone;
    int level;
    // When true, a run of the same zone and level is saved first, so the load resumes it and does
    // not start afresh.
    bool resuming;
};

class MissingLevel : public ExpeditionStates, public ::testing::WithParamInterface<MissingCase> {};

// No level is built and no record is touched; a resumed run is left, so no boot retries it.
TEST_P(MissingLevel, SendsTheGameToTheCamp) {
    const MissingCase& missing = GetParam();
    if (missing.resuming) {
        CurrentExpeditionSaveData unfinished;
        unfinished.currentExpeditionZoneName = missing.zone;
        unfinished.currentExpeditionLevelIndex = missing.level;
        StoreUnfinished(unfinished);
    }
    machine->Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(
        missing.zone, missing.level, ExpeditionType::Expedition);
    FinishExpeditionLoad();
    RunFrames();

    EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition", "CampHub"));
    // The camp's scene is requested but its load is never finished here, so the machine is still
    // in the loading state.
    EXPECT_EQ(ActiveState(), "LoadSceneState");
    EXPECT_THAT(journal, Not(Contains("build")));
    EXPECT_THAT(journal, Not(Contains("level progress reset")));
    EXPECT_THAT(journal, Not(Contains("open GameplayDialog")));
    EXPECT_EQ(zones.record.attemptsCount, 0);
    // Only a resumed run has something to leave; a fresh entry never got as far as starting one.
    EXPECT_EQ(std::ranges::count(journal, "level left incomplete"), missing.resuming ? 1 : 0);
    // For a fresh entry this checks that no run was recorded on the way; the resumed case is not
    // checked here.
    EXPECT_FALSE(Expeditions()->unfinishedExpeditionData.has_value() && !missing.resuming);
    EXPECT_TRUE(log.Contains("No configuration for expedition"));
}

// The cases are a zone without configuration, the index just past the last level, an index below
// zero, and a saved run that points to a level no longer there.
INSTANTIATE_TEST_SUITE_P(
    Configuration, MissingLevel,
    ::testing::Values(MissingCase{"UnknownZone", ExpeditionZoneName::Museum, 0, false},
                      MissingCase{"LevelPastTheZone", kZone, 2, false},
                      MissingCase{"NegativeIndex", kZone, -1, false},
                      MissingCase{"ResumedRunOfARemovedLevel", kZone, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExpeditionStates, AThrowingBuildLeavesTheRunAndLoadsTheCamp) {
    FreshRecord();
    // The builder throws with this text, and the log must repeat it together with the zone, level
    // and seed, enough to find the failing build again.
    builder.failure = "chunk table broken";

    EnterLevel(1);

    EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition", "CampHub"));
    // Unlike a fresh entry to a missing level, the run had begun by the time the build threw, so
    // it has to be left.
    EXPECT_THAT(journal, Contains("level left incomplete"));
    EXPECT_THAT(journal, Not(Contains("open GameplayDialog")));
    EXPECT_TRUE(
        log.Contains("expedition ShoppingMall level 1 seed 110 failed: chunk table broken"));
}

// The card's gas pays for a level that stands; a build that fails or finds no level gives it
// up unspent, and a level whose gas cannot be spent does not start.
struct FeeCase {
    const char* name;
    int level;
    // Empty lets the build succeed; any other text is what the builder throws.
    std::string buildFailure = {};
    // False makes the payment fail when the build asks for it.
    bool payable = true;
    bool paid = false;  // the build asked for the gas
    // The gas was given up unspent, which is journaled apart from a payment.
    bool dropped = false;
    bool played = false;
};

class EntryFeeSettlement : public ExpeditionStates,
                           public ::testing::WithParamInterface<FeeCase> {};

TEST_P(EntryFeeSettlement, SpendsTheGasOnlyForALevelThatStands) {
    const FeeCase& c = GetParam();
    FreshRecord();
    builder.failure = c.buildFailure;
    entryFee.payable = c.payable;

    EnterLevel(c.level);

    const std::string paid = "gas paid for ShoppingMall level " + std::to_string(c.level);
    // Counting exact entries also catches gas that is paid or dropped twice.
    EXPECT_EQ(std::ranges::count(journal, paid), c.paid ? 1 : 0);
    EXPECT_EQ(std::ranges::count(journal, "gas dropped"), c.dropped ? 1 : 0);
    EXPECT_EQ(ActiveState() == "ExpeditionState", c.played);
    if (!c.played) {
        EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition", "CampHub"));
    }
}

// In the last case paid is true although nothing was spent: the journal notes the request, the
// payment is refused, and the level does not start. A throwing build and the missing level 2 never
// get to the request, so their gas is dropped.
INSTANTIATE_TEST_SUITE_P(
    Builds, EntryFeeSettlement,
    ::testing::Values(
        FeeCase{.name = "ABuiltLevel", .level = 1, .paid = true, .played = true},
        FeeCase{.name = "AThrowingBuild",
                .level = 1,
                .buildFailure = "chunk table broken",
                .dropped = true},
        FeeCase{.name = "ALevelWithoutConfiguration", .level = 2, .dropped = true},
        FeeCase{.name = "GasThatCannotBeSpent", .level = 1, .payable = false, .paid = true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExpeditionStates, ALevelWhoseGasCannotBeSpentIsLeftAndNamed) {
    FreshRecord();
    entryFee.payable = false;

    EnterLevel(1);

    // Gas that cannot be spent ends like a build that throws: the run is left, no dialog opens,
    // and the log names the cause.
    EXPECT_THAT(journal, Contains("level left incomplete"));
    EXPECT_THAT(journal, Not(Contains("open GameplayDialog")));
    EXPECT_TRUE(
        log.Contains("expedition ShoppingMall level 1 seed 110 failed: the gas its card "
                     "asked for could not be spent"));
}

// The run's scene did not load: back in the camp, the card's gas unspent and a saved run kept
// as it was, so nothing of it is lost.
class ExpeditionLoadFailure : public ExpeditionStates,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(ExpeditionLoadFailure, GoesBackToTheCampNamingTheFile) {
    const bool resuming = GetParam();
    if (resuming) {
        CurrentExpeditionSaveData unfinished;
        unfinished.currentExpeditionZoneName = kZone;
        unfinished.currentExpeditionLevelIndex = 1;
        StoreUnfinished(unfinished);
    }
    // The state is entered directly and not through EnterLevel, because this load has to finish
    // with an error.
    machine->Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(
        kZone, 1, ExpeditionType::Expedition);
    // Set before the finish is raised, so the error is there when the state learns that the load
    // is over.
    scenes.changeError = "scenes/Expedition.json: unexpected end of input";
    scenes.finished.Raise();

    EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition", "CampHub"));
    EXPECT_TRUE(
        log.Contains("[LoadExpeditionState] Back to CampHub: the scene Expedition could "
                     "not be loaded: scenes/Expedition.json: unexpected end of input"));
    EXPECT_THAT(journal, Contains("gas dropped"));
    EXPECT_THAT(journal, Not(Contains(HasSubstr("gas paid"))));
    // Leaving the run would cost a resumed player the saved progress, so a scene that fails to
    // load must not do it.
    EXPECT_THAT(journal, Not(Contains("level left incomplete")));
    // The flag stays as it was: set for a resumed run, which can be tried again, and clear for a
    // fresh one.
    EXPECT_EQ(Expeditions()->currentlyInExpedition, resuming);
    EXPECT_FALSE(startupFailure.Failed());

    // The error is cleared so that the camp's own load succeeds and the game carries on there.
    scenes.changeError.clear();
    FinishSceneChange("CampHub", MapType::CampHub);
    EXPECT_EQ(ActiveState(), "HarvestingState");
}

INSTANTIATE_TEST_SUITE_P(Runs, ExpeditionLoadFailure, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AResumedRun" : "AFreshRun");
});

TEST_F(ExpeditionStates, APauseHidesTheRunsHudUntilResumedAndNotAfterTheStateIsLeft) {
    FreshRecord();
    EnterLevel(1);
    // Drops the entries of the build, so the exact comparison below sees only what pausing and
    // resuming do.
    journal.clear();

    clock.OnGamePausedChanged().Raise(true);
    clock.OnGamePausedChanged().Raise(false);
    EXPECT_THAT(journal, ElementsAre("close GameplayDialog", "close ExpeditionGameplayDialog",
                                     "open GameplayDialog", "open ExpeditionGameplayDialog"));

    // Asking for another scene leaves the expedition state. The journal is cleared after it, so
    // entries made while leaving are not taken for an answer to the pause.
    machine->EnterLoadSceneState(LoadSceneParameters("CampHub", false, {}, 0.5F));
    journal.clear();
    clock.OnGamePausedChanged().Raise(true);
    EXPECT_THAT(journal, IsEmpty());
}

// A scene loaded as an expedition builds the current level.
TEST_F(ExpeditionStates, AnExpeditionSceneIsBuiltWhenItsModeIsDecided) {
    FreshRecord();
    // No card or load request names the level here, so it has to come from the current zone and
    // level set beforehand.
    zones.SetCurrentZoneAndLevel(kZone, 1, ExpeditionType::Expedition);
    mapType.SetMapType(MapType::Expedition);

    machine->Enter<DecideGameModeState>();
    RunFrames();

    EXPECT_EQ(ActiveState(), "ExpeditionState");
    EXPECT_THAT(journal, Contains("builder seed 110"));
}

TEST_F(ExpeditionStates, ABossFightBuiltAsALevelCountsTheAttemptButRecordsNoRun) {
    FreshRecord();
    zones.SetCurrentZoneAndLevel(kZone, 1, ExpeditionType::BossFight);
    mapType.SetMapType(MapType::Expedition);

    machine->Enter<DecideGameModeState>();
    RunFrames();

    // The attempt and the seed advance as for an ordinary expedition, from 110 to 111.
    EXPECT_EQ(zones.record.attemptsCount, 1);
    EXPECT_EQ(zones.record.seed, 111U);
    // Nothing is saved as an unfinished run, so a later start has no boss fight to resume.
    EXPECT_FALSE(Expeditions()->currentlyInExpedition);
    EXPECT_FALSE(Expeditions()->unfinishedExpeditionData.has_value());
}

TEST_F(ExpeditionStates, AnUnknownTypeSetsTheLevelAndLoadsNothing) {
    // The number 7 is cast to a type the state does not handle. The current level is set before
    // the type is looked at, so it changes even though no scene is requested.
    machine->Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(
        kZone, 1, static_cast<ExpeditionType>(7));

    EXPECT_THAT(journal, Contains("current ShoppingMall level 1"));
    EXPECT_THAT(scenes.loadRequests, IsEmpty());
    EXPECT_TRUE(log.Contains("Unknown expedition type 7"));
}

}  // namespace
}  // namespace game::states_test
