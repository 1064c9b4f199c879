/*
 * Runs the game once per pair of hub and button, from a save that starts the player in that hub
 * and with a one-line input script that taps the button. The three strings of a case drive it all:
 * the hub picks the save and the expected scene, the button ends the tapped path, and the dialog
 * fills in the expected line. Both save and script have to be on disk before the run starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/AirportStory.h"
#include "tests/support/IslandStory.h"

// The airport and the island show the whole HUD of free play, as the camp does: each of its
// buttons, tapped in the running game, opens its dialog there without an error line.
namespace hub_hud_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

struct Case {
    const char* hub;
    const char* button;  // under UI/Dialogs/GameplayDialog
    const char* dialog;  // the dialog the tap opens
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Case's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.hub << " " << c.button;
}

// Any name but "AirportHub" gets the island's save, so a case for a third hub needs a branch here.
game::GameSaveDataV2 PlayerAt(const std::string& hub) {
    return hub == "AirportHub" ? airport_story::PlayerAtTheAirport()
                               : island_story::PlayerAtTheIsland(true);
}

class HubHudRun : public ::testing::TestWithParam<Case> {};

TEST_P(HubHudRun, TheButtonOpensItsDialog) {
    const Case& c = GetParam();
    SaveFolder save;
    save.StoreRecord(PlayerAt(c.hub));
    // An output stream creates no missing folder and would fail silently; a folder already there
    // is no error.
    std::filesystem::create_directories(save.Path());
    const std::filesystem::path script = save.Path() / "tap.input";
    // The temporary stream closes at the end of this statement, which flushes the script before
    // the run reads it.
    std::ofstream(script) << "100 tap UI/Dialogs/GameplayDialog/" << c.button << "\n";

    const RunResult run = RunAshcamp(save, 200, {}, script);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.summary, HasSubstr(std::string("scene ") + c.hub));
    // Tells a button that could not be tapped from one that opened nothing.
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_THAT(run.fight, Contains(std::string("dialog: ") + c.dialog + " opened")) << run.log;
}

// The feature panel starts open, its entries below the shop button.
INSTANTIATE_TEST_SUITE_P(
    SharedHud, HubHudRun,
    ::testing::Values(Case{"AirportHub", "ShopButton", "ShopDialog"},
                      Case{"AirportHub", "FeaturePanel/Challenges", "DailyChallengeDialog"},
                      Case{"AirportHub", "FeaturePanel/Battlepass", "BattlepassDialog"},
                      Case{"AirportHub", "FeaturePanel/Perks", "BonusUpgradeDialog"},
                      Case{"AirportHub", "MapButton", "MapDialog"},
                      Case{"AirportHub", "TravelButtonHolder/TravelPanel/ZombieNests",
                           "ZombieNestsMapDialog"},
                      Case{"WendriksIslandHub", "ShopButton", "ShopDialog"},
                      Case{"WendriksIslandHub", "FeaturePanel/Challenges", "DailyChallengeDialog"},
                      Case{"WendriksIslandHub", "TravelButtonHolder/TravelPanel/ZombieNests",
                           "ZombieNestsMapDialog"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Test names must be unique and free of slashes: the hub keeps the two ShopButton cases
        // apart, and "FeaturePanel/Perks" gives "AirportHub_FeaturePanel_Perks".
        std::string name = std::string(info.param.hub) + "_" + info.param.button;
        for (char& ch : name) {
            if (ch == '/') {
                ch = '_';
            }
        }
        return name;
    });

}  // namespace hub_hud_run
