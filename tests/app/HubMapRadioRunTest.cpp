#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace hub_map_radio_run {

using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kFrames = 480;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/HubMapRadio.input";
constexpr const char* kCampUpgrade = "490f30de-1e40-46a2-b098-e65896bf2a96";

int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

// The map button opens the map, which closes again; the radio opens with the camp upgraded and
// hands over to the garage through its mechanic contact. The first press of the map button is
// kept across a restart.
TEST(HubMapRadioRun, TheMapAndTheRadioOpenFromTheHudAndTheRadioHandsOverToTheGarage) {
    SaveFolder save;
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(kCampUpgrade);
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 4U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_EQ(Opened(run, "MapDialog"), 1) << run.log;
    // The map has its picture and the markers of the camp's unlocked chunks.
    EXPECT_THAT(run.log, Not(HasSubstr("no screenshot maker")));
    EXPECT_THAT(run.log, Not(HasSubstr("a map widget is left out")));
    EXPECT_THAT(run.log, Not(HasSubstr(": 0 interest points placed")));
    EXPECT_THAT(run.log, HasSubstr("interest points placed")) << run.log;
    EXPECT_EQ(Opened(run, "GarageDialog"), 1) << run.log;
    const auto radio = std::find(run.fight.begin(), run.fight.end(),
                                 std::string("dialog: RadioStationDialog opened"));
    const auto garage =
        std::find(run.fight.begin(), run.fight.end(), std::string("dialog: GarageDialog opened"));
    EXPECT_LT(radio, garage) << "the garage comes from the radio";
    EXPECT_EQ(Opened(run, "RadioStationDialog"), 1) << run.log;
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().mapButtonPressed);

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub"));
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().mapButtonPressed);
}

}  // namespace hub_map_radio_run
