#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/AshcampRun.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A device that stopped in the middle of the train crash's level 0: the boot goes back into the
// run, built with the level's exploder scene, and the player arrives without an error line. The
// player stands still, so the scripted exploder never comes into the gun's reach: the scene
// keeps waiting for its death and does not finish by itself.
TEST(TrainCrashRun, LevelZeroIsBuiltWithItsExploderSceneWaitingForTheScriptedDeath) {
    SaveFolder save;
    save.StoreSave("UnfinishedTrainCrashLevelZero");

    const RunResult run = RunAshcamp(save, 1500);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Expedition TrainCrash Level 0"));
    EXPECT_THAT(run.states, Contains("ExpeditionState"));
    EXPECT_THAT(run.fight, Contains("dialog: ExpeditionGameplayDialog opened"));
    EXPECT_THAT(run.log, Not(HasSubstr("Enemy introduction \"ExploderIntroduction\" finished")));
    EXPECT_THAT(run.log, Not(HasSubstr("Enemy introduction \"")));
}

}  // namespace
