#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"

// The courier at the airport, in the built game started from a save whose hub is the airport.
namespace airport_courier_run {

using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kCourier = "a56359b3-2938-497c-ba16-dc57c23fab49";
constexpr const char* kBags = "a8e2b4fc-77c1-40d5-a00a-ce1c80f83ff5";
constexpr int kFrames = 600;

// A player at the airport who rescued the courier, with these steps done after the rescue.
void StoreRescued(const SaveFolder& save, const std::vector<std::string>& after) {
    game::GameSaveDataV2 player = HubPlayer();
    player.currentHub = game::MapType::AirportHub;
    player.savedNpcs = {kCourier};
    player.completedCheckpoints = {"AIRPORT_ENTRANCE_INVASION_WATCHED"};
    std::vector<std::string>& done = player.mapsData[game::MapType::AirportHub].completedObjectives;
    done = {"3c8e5a71-4d2b-4f96-a0e1-7b5c9d2e6f10", "7f6f6a90-f452-472e-ad02-c341e67a2e16",
            "6d6a036d-0f22-407b-b5f3-d0ee331aa6f1", "8ca35c77-9ab5-4b56-9367-4d6634d873cc"};
    done.insert(done.end(), after.begin(), after.end());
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
