/*
 * Starts the app on a save that stopped in the middle of a run and checks both what it reports and
 * what it stores on exit. One test starts it twice on the same SaveFolder, so the second start
 * reads what the first one left. The other edits the stored record before a single start and
 * expects a different ending for each value of the death flag. Both read the expeditions record
 * back through the same small lookups.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A device that stopped in the middle of level 0: one attempt made with seed 0, the next
// attempt's seed 1.
constexpr const char* kUnfinishedRun = "UnfinishedLevelZero";
const std::filesystem::path kInput = ASHCAMP_SOURCE_DIR "/tests/data/input";
// Ends with a slash because the button's name is appended directly; the expected errors and the
// log searches build the same path from it.
const std::string kResultButtons = "UI/Dialogs/ExpeditionDialogs/ExpeditionResultDialog/Buttons/";

// Takes the first entry keyed Wood and does not add up later ones. A run without such an entry
// gives 0, the same as an entry with amount 0.
int Wood(const game::CurrentExpeditionSaveData& run) {
    for (const game::ResourceInfo& entry : run.collectedResources) {
        if (entry.Key == "Wood") {
            return entry.Amount;
        }
    }
    return 0;
}

// Falls back to a default record when level 0 has no entry, so callers can read its fields without
// a null check and a missing level shows up as a failed comparison.
game::ExpeditionLevelSaveData LevelZero(const game::ExpeditionsSaveData& expeditions) {
    const auto* level = expeditions.expeditionsData.Find(
        game::ExpeditionsDictionary::Key(game::ExpeditionZoneName::VacationDistrict, 0));
    return level != nullptr ? *level : game::ExpeditionLevelSaveData{};
}

// The stored seed rebuilt, play going on in the run, and no attempt counted.
void ExpectResumed(const RunResult& run, const game::ExpeditionsSaveData& expeditions) {
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // checks.
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Generated expedition with seed 0"));
    EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 0"));
    EXPECT_THAT(run.states, Contains("ExpeditionState"));
    EXPECT_THAT(run.states, Not(Contains("HarvestingState"))) << "boot went into the run";
    EXPECT_THAT(run.summary, HasSubstr("scene Expedition, state ExpeditionState"));
    EXPECT_TRUE(expeditions.currentlyInExpedition);
    // The run is rebuilt with seed 0 while the level keeps seed 1 for the next attempt. A resume
    // that counted as a new attempt would leave 2 here.
    EXPECT_EQ(LevelZero(expeditions).attemptsCount, 1);
    EXPECT_EQ(LevelZero(expeditions).seed, 1U);
}

// The first run walks into a wood pile, breaks it and stops mid-run; the second boots into the
// same run: the pile stays broken and the wood gathered before is counted once.
TEST(ExpeditionRestartRun, ARestartResumesTheRunWithItsWoodCountedOnce) {
    SaveFolder save;
    save.StoreSave(kUnfinishedRun);

    const RunResult first = RunAshcamp(save, 1000, {}, kInput / "RestartGather.input");

    EXPECT_THAT(first.harvested, ElementsAre("WoodPile 0 (health 45)")) << first.log;
    const auto afterFirst = save.StoredRecord<game::ExpeditionsSaveData>();
    ExpectResumed(first, afterFirst);
    // Checked before the dereference below, since reading an empty optional is undefined.
    ASSERT_TRUE(afterFirst.unfinishedExpeditionData.has_value());
    const int wood = Wood(*afterFirst.unfinishedExpeditionData);
    EXPECT_GT(wood, 0) << "the pile's wood is the run's";
    // Pins the list to one object, so the comparison after the second run cannot pass on two empty
    // lists.
    EXPECT_EQ(LevelZero(afterFirst).destroyedObjects.size(), 1U);

    // No script this time: nothing is steered or tapped, so a change in wood or broken objects
    // comes from the restart itself.
    const RunResult second = RunAshcamp(save, 400);

    const auto afterSecond = save.StoredRecord<game::ExpeditionsSaveData>();
    ExpectResumed(second, afterSecond);
    ASSERT_TRUE(afterSecond.unfinishedExpeditionData.has_value());
    // Equality catches loss and double counting alike: had the first run stored 6, a second count
    // would give 12 and a lost one 0.
    EXPECT_EQ(Wood(*afterSecond.unfinishedExpeditionData), wood);
    EXPECT_EQ(LevelZero(afterSecond).destroyedObjects, LevelZero(afterFirst).destroyedObjects);
}

// A player who died in the unfinished run boots into its result, which has no stay button;
// leaving goes home. A living player gets no result.
class ExpeditionRestartResult : public ::testing::TestWithParam<bool> {};

TEST_P(ExpeditionRestartResult, OpensWithoutStayOnlyAfterADeath) {
    const bool dead = GetParam();
    SaveFolder save;
    save.StoreSave(kUnfinishedRun);
    auto stored = save.StoredRecord<game::ExpeditionsSaveData>();
    // The flag lives inside the optional run data, so the stored save has to hold an unfinished
    // run. The rest of the record goes back as it was read, which keeps the two cases different in
    // this flag alone.
    stored.unfinishedExpeditionData->isDead = dead;
    save.StoreRecord(stored);

    app_test::ExpectedErrors refusedTaps = {
        {"no active UI element at \"" + kResultButtons + "StayButton\"",
         "a resumed run's result has no stay; the script tries it to show that"}};
    // The script is the same for both cases, so the number of refused taps depends on the flag:
    // one for a dead player, two for a living one.
    if (!dead) {
        refusedTaps.push_back({"no active UI element at \"" + kResultButtons + "LeaveButton\"",
                               "a living player gets no result; the script tries its leave"});
    }
    const RunResult run = RunAshcamp(save, 600, {}, kInput / "ResultLeave.input", refusedTaps);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Generated expedition with seed 0"));
    const auto after = save.StoredRecord<game::ExpeditionsSaveData>();
    // Holds in both cases: neither resuming the run nor leaving it through the result adds an
    // attempt.
    EXPECT_EQ(LevelZero(after).attemptsCount, 1);
    EXPECT_THAT(run.log, HasSubstr("no active UI element at \"" + kResultButtons + "StayButton\""));
    // Kept as a bool so that one comparison covers both cases: refused for the living player,
    // accepted for the dead one.
    const bool leaveRefused = run.log.find("no active UI element at \"" + kResultButtons +
                                           "LeaveButton\"") != std::string::npos;
    EXPECT_EQ(leaveRefused, !dead);
    if (dead) {
        EXPECT_THAT(run.states, Contains("HarvestingState"));
        EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
        EXPECT_FALSE(after.currentlyInExpedition);
    } else {
        EXPECT_THAT(run.summary, HasSubstr("scene Expedition, state ExpeditionState"));
        EXPECT_TRUE(after.currentlyInExpedition);
    }
}

// Bool() yields false and true, so the test body runs once for a living player and once for a dead
// one.
INSTANTIATE_TEST_SUITE_P(AliveOrDead, ExpeditionRestartResult, ::testing::Bool());

}  // namespace
