#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/AirportStory.h"

namespace airport_arrival_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;

const std::filesystem::path kWalkScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/AirportTerminalWalk.input";
constexpr const char* kTerminalStep = airport_story::kTerminalObjective;
constexpr const char* kInvasionWatched = "AIRPORT_ENTRANCE_INVASION_WATCHED";

bool Completed(const game::GameSaveDataV2& player, const std::string& objective) {
    const game::MapSaveData* airport = player.mapsData.Find(game::MapType::AirportHub);
    return airport != nullptr && std::count(airport->completedObjectives.begin(),
                                            airport->completedObjectives.end(), objective) > 0;
}

// The game boots into the airport: the truck drives in and sets the player down beside it, the
// panel asks for the terminal, and walking up to its doors does the step, whose invasion lets
// the terminal's zombies out. The next start places the player at the terminal, with no truck.
TEST(AirportArrivalRun, TheTruckSetsThePlayerDownAndTheWalkToTheDoorsLetsTheZombiesOut) {
    SaveFolder save;
    save.StoreRecord(airport_story::PlayerAtTheAirport());

    const RunResult arrived = RunAshcamp(save, 1500, {}, kWalkScript);

    ASSERT_EQ(arrived.exitCode, 0) << arrived.log;
    EXPECT_TRUE(arrived.errors.empty()) << arrived.log;
    EXPECT_THAT(arrived.summary, HasSubstr("scene AirportHub"));
    EXPECT_THAT(arrived.states, Contains("HarvestingState"));
    ASSERT_FALSE(arrived.teleports.empty()) << arrived.log;
    EXPECT_EQ(arrived.teleports.front(), "-3.5 -24.5") << "beside the truck";
    EXPECT_THAT(arrived.objectives, Contains("Go to the terminal 0/1")) << arrived.log;
    EXPECT_THAT(arrived.objectives, Contains("Go to the terminal 1/1")) << arrived.log;
    const game::GameSaveDataV2 stored = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_TRUE(Completed(stored, kTerminalStep));
    EXPECT_THAT(stored.completedCheckpoints, Contains(kInvasionWatched)) << "the zombies are out";

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_TRUE(again.errors.empty()) << again.log;
    ASSERT_FALSE(again.teleports.empty()) << again.log;
    EXPECT_EQ(again.teleports.front(), "0.0 6.0") << "at the terminal";
}

}  // namespace airport_arrival_run
