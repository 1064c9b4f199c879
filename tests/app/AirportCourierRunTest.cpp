#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/AirportStory.h"

// The courier at the airport, in the built game started from a save whose hub is the airport.
namespace airport_courier_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kBags = airport_story::kCourierBagsObjective;
constexpr int kFrames = 600;

// A player at the airport who rescued the courier, with these steps done after the rescue.
void StoreRescued(const SaveFolder& save, const std::vector<std::string>& after) {
    game::GameSaveDataV2 player = airport_story::PlayerAtTheAirport();
    std::vector<std::string> done = airport_story::StepsBefore(kBags);
    done.insert(done.end(), after.begin(), after.end());
    airport_story::CompleteSteps(player, done);
    save.StoreRecord(player);
}

// Rescued, he stands in his room, waiting for his bags, once its door has opened; with the bags
// back, he stands at his counter instead.
TEST(AirportCourierRun, HeWaitsInHisRoomForHisBagsAndAtHisCounterOnceTheyAreBack) {
    SaveFolder waiting;
    StoreRescued(waiting, {});
    const RunResult inRoom = RunAshcamp(waiting, kFrames);

    ASSERT_EQ(inRoom.exitCode, 0) << inRoom.log;
    EXPECT_THAT(inRoom.summary, HasSubstr("scene AirportHub")) << inRoom.log;
    EXPECT_THAT(inRoom.npcs, Contains("Npc_Courier(Clone) InRoom Idle at -17.5 4.5")) << inRoom.log;

    SaveFolder served;
    StoreRescued(served, {kBags});
    const RunResult atCounter = RunAshcamp(served, kFrames);

    ASSERT_EQ(atCounter.exitCode, 0) << atCounter.log;
    EXPECT_THAT(atCounter.npcs, Contains("Npc_Courier(Clone) AtCounter Idle at -12.5 2.5"))
        << atCounter.log;
    EXPECT_THAT(atCounter.npcs, Not(Contains(StartsWith("Npc_Courier(Clone) InRoom Idle"))))
        << atCounter.log;
}

}  // namespace airport_courier_run
