#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace hub_map_radio_run {

using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kFrames = 620;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/HubMapRadio.input";
constexpr const char* kCampUpgrade = "490f30de-1e40-46a2-b098-e65896bf2a96";

// The openings of the radio and of the screens it hands over to, in order.
std::vector<std::string> RadioAndItsScreens(const RunResult& run) {
    std::vector<std::string> opened;
    for (const std::string& line : run.fight) {
        for (const char* dialog : {"RadioStationDialog", "ScavengersDialog", "GarageDialog"}) {
            if (line == "dialog: " + std::string(dialog) + " opened") {
                opened.emplace_back(dialog);
            }
        }
    }
    return opened;
}

int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

// The map button opens the map, which closes again; the radio opens with the camp upgraded and
// hands over to the scavengers' screen and to the garage, and comes back after each. The first
// press of the map button is kept across a restart.
TEST(HubMapRadioRun, TheMapAndTheRadioOpenFromTheHudAndTheRadioComesBackAfterItsScreens) {
    SaveFolder save;
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(kCampUpgrade);
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 7U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_EQ(Opened(run, "MapDialog"), 1) << run.log;
    // The map has its picture and the markers of the camp's unlocked chunks.
    EXPECT_THAT(run.log, Not(HasSubstr("no screenshot maker")));
    EXPECT_THAT(run.log, Not(HasSubstr("a map widget is left out")));
    EXPECT_THAT(run.log, Not(HasSubstr(": 0 interest points placed")));
    EXPECT_THAT(run.log, HasSubstr("interest points placed")) << run.log;
    // Each service screen the radio hands over to brings the radio back when it closes.
    EXPECT_THAT(RadioAndItsScreens(run),
                ElementsAre("RadioStationDialog", "ScavengersDialog", "RadioStationDialog",
                            "GarageDialog", "RadioStationDialog"))
        << run.log;
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().mapButtonPressed);

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub"));
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().mapButtonPressed);
}

}  // namespace hub_map_radio_run
