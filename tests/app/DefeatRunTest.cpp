/*
 * Plays one lost expedition through the real game and judges it from two sides. The log, the
 * entered states and the summary that the run hands back show what happened on the way, and the
 * expeditions record read from the save folder shows what the game kept. The save has to be stored
 * before the run, which starts from it, and the record is read only afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/data/input/DefeatLevelOne.input";
const std::string kRevive = "UI/Dialogs/PaidReviveDialog/";
const std::string kResultButtons = "UI/Dialogs/ExpeditionDialogs/ExpeditionResultDialog/Buttons/";

// Builds the text logged when a tap finds no active element at the path, so the test can look for
// its presence or its absence.
std::string Refused(const std::string& path) {
    return "no active UI element at \"" + path + "\"";
}

// An unarmed camp player with level 0 behind them taps into level 1 and walks into its first
// wave. The wave kills them; the paid revive is refused, the result opens without stay, and
// leaving goes home with the level not completed, its kills kept and the next seed in place.
TEST(DefeatRun, AnUnarmedPlayerFallsInLevelOneRefusesTheReviveAndGoesHome) {
    SaveFolder save;
    save.StoreSave("CampAfterLevelZero");

    // The listed refusal counts both ways: the run also fails if that line never appears, so the
    // script's tap on the stay button has to stay in the script.
    const RunResult run =
        RunAshcamp(save, 3300, {}, kScript,
                   {{Refused(kResultButtons + "StayButton"),
                     "the result of a lost run has no stay; the script tries it to show that"}});

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Generated expedition with seed 10"));
    EXPECT_THAT(run.log, HasSubstr("Expedition VacationDistrict Level 1"));
    EXPECT_THAT(run.log, Not(HasSubstr("Expedition Completed")));
    // Absence is the evidence here: a tap on a missing button would have logged a refusal. This
    // proves something only while the script really taps the button.
    EXPECT_THAT(run.log, Not(HasSubstr(Refused(kRevive + "NoThanksButton"))))
        << "the player fell and the revive was offered";
    EXPECT_THAT(run.log, HasSubstr(Refused(kResultButtons + "StayButton"))) << "no stay";
    EXPECT_THAT(run.log, Not(HasSubstr(Refused(kResultButtons + "LeaveButton"))));
    // The search starts at the first ExpeditionState, because a HarvestingState entered in camp
    // before the expedition would otherwise pass for the return home.
    const auto inRun = std::ranges::find(run.states, "ExpeditionState");
    ASSERT_NE(inRun, run.states.end()) << run.log;
    EXPECT_THAT(std::vector<std::string>(inRun, run.states.end()), Contains("HarvestingState"))
        << "home after the run";
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));

    const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    EXPECT_FALSE(expeditions.currentlyInExpedition);
    EXPECT_EQ(expeditions.completedExpeditionsAmount, 1) << "level 0's alone";
    const auto* level = expeditions.expeditionsData.Find(
        game::ExpeditionsDictionary::Key(game::ExpeditionZoneName::VacationDistrict, 1));
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isCompleted);
    EXPECT_EQ(level->timesExpeditionCompletedAmount, 0);
    EXPECT_EQ(level->attemptsCount, 1);
    // Level 1 was generated with seed 10 according to the log, so the stored 11 is that seed moved
    // on by one.
    EXPECT_EQ(level->seed, 11U);
    EXPECT_GT(level->killedZombies, 0) << "the kills of the lost run are kept";
}

}  // namespace
