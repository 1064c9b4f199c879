#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/AshcampRun.h"

namespace {

using app_test::FirstLineFrom;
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

const std::filesystem::path kExploderSceneScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/TrainCrashExploderScene.input";
constexpr const char* kReplacedLine =
    "Enemy introduction \"ExploderIntroduction\": an exploder skinned \"Walker_Skin_Ragged\" took "
    "the eating zombie's place ";

// The player walks from the truck to the far corner where the zombie eats: the scripted exploder
// comes for the player and is shot; 2.5 s of game time later an exploder wearing the eating
// zombie's skin takes its place, the scene finishes, and that exploder fights as any enemy.
TEST(TrainCrashRun, ThePlayerWalksIntoTheExploderSceneAndSeesItPlayOut) {
    SaveFolder save;
    save.StoreSave("UnfinishedTrainCrashLevelZero");

    const RunResult run = RunAshcamp(save, 1900, {}, kExploderSceneScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("Expedition TrainCrash Level 0"));
    const std::size_t scriptedDied =
        FirstLineFrom(run.fight, 0, "enemy: Enemy_Exploder_Cinematic died at ");
    ASSERT_LT(scriptedDied, run.fight.size()) << run.log;
    EXPECT_LT(FirstLineFrom(run.fight, scriptedDied, "enemy: Enemy_Exploder died at "),
              run.fight.size())
        << "the skinned exploder fights and is shot: " << ::testing::PrintToString(run.fight);

    const std::size_t replaced = run.log.find(kReplacedLine);
    ASSERT_NE(replaced, std::string::npos) << run.log;
    float seconds = 0.0F;
    ASSERT_EQ(
        std::sscanf(run.log.c_str() + replaced + std::string(kReplacedLine).size(), "%f", &seconds),
        1);
    EXPECT_GE(seconds, 2.5F) << "game time after the scripted death";
    EXPECT_LT(seconds, 2.6F);
    const std::size_t finished =
        run.log.find("Enemy introduction \"ExploderIntroduction\" finished");
    ASSERT_NE(finished, std::string::npos) << run.log;
    EXPECT_GT(finished, replaced);
}

}  // namespace
