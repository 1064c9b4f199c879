#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kFrames = 560;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/HubMapRadio.input";
constexpr const char* kCampUpgrade = "490f30de-1e40-46a2-b098-e65896bf2a96";

int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

// The map button opens the map, which closes again; the radio opens with the camp upgraded,
// hands over to the garage through its mechanic contact and comes back when the garage closes.
// The first press of the map button is kept across a restart.
TEST(HubMapRadioRun, TheMapAndTheRadioOpenFromTheHudAndTheRadioComesBackFromTheGarage) {
    SaveFolder save;
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(kCampUpgrade);
    save.StoreRecord(player);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 5U) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element")));
    EXPECT_EQ(Opened(run, "MapDialog"), 1) << run.log;
    EXPECT_EQ(Opened(run, "GarageDialog"), 1) << run.log;
    EXPECT_EQ(Opened(run, "RadioStationDialog"), 2) << "opened, then back from the garage";
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().mapButtonPressed);

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub"));
    EXPECT_TRUE(save.StoredRecord<game::GameSaveDataV2>().mapButtonPressed);
}

}  // namespace
