#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kYardWalkerSpawned = "enemy: Enemy_Walker spawned at -6.0 -18.0";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/YardFight.input";

// The fight without the screens every camp start opens; the defeat screen stays.
std::vector<std::string> Fight(const RunResult& run) {
    std::vector<std::string> fight;
    for (const std::string& line : run.fight) {
        if (line.rfind("dialog: ", 0) != 0 || line == "dialog: DefeatDialog opened") {
            fight.push_back(line);
        }
    }
    return fight;
}

bool AtFullHealth(const std::string& respawned) {
    int current = -1;
    int maximum = -2;
    const std::size_t at = respawned.find("(health ");
    return at != std::string::npos &&
           std::sscanf(respawned.c_str() + at, "(health %d/%d)", &current, &maximum) == 2 &&
           current == maximum && current > 0;
}

// The script walks the camp player into the yard and stands in sight of the yard's walker.
// Wearing the Pistol the player shoots it dead and stays up.
TEST(YardFightRun, ThePlayerWearingThePistolShootsTheYardsWalkerDead) {
    SaveFolder save;
    save.StoreSave("CampWithPistol");

    const RunResult run = RunAshcamp(save, 1200, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(Fight(run),
                ElementsAre(kYardWalkerSpawned, StartsWith("enemy: Enemy_Walker died at ")))
        << run.log;
    EXPECT_THAT(run.log, ::testing::Not(::testing::HasSubstr("Renderer on")))
        << "the Pistol's model parts draw without errors";
}

// With no weapon (the camp's gun taken long ago and gone) the walker wins: the defeat screen
// opens, the player is back at the camp's centre at full health and a new walker stands at the
// yard's post.
TEST(YardFightRun, UnarmedThePlayerFallsToTheYardsWalkerAndTheDefeatDialogRespawnsThem) {
    SaveFolder save;
    game::GameSaveDataV2 player = HubPlayer();
    auto& camp = player.mapsData[game::MapType::CampHub].completedObjectives;
    camp.push_back(kGarageDoorObjective);
    camp.emplace_back(game::Constants::PICKUP_GUN_OBJECTIVE_GUID);
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, 2400, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::vector<std::string> fight = Fight(run);
    ASSERT_THAT(fight, ElementsAre(kYardWalkerSpawned, StartsWith("player: died at "),
                                   "dialog: DefeatDialog opened",
                                   StartsWith("player: respawned at 0.0 0.0 "), kYardWalkerSpawned))
        << run.log;
    EXPECT_TRUE(AtFullHealth(fight[3])) << fight[3];
    EXPECT_THAT(run.summary, ::testing::HasSubstr("scene CampHub, state HarvestingState"));
}

}  // namespace
