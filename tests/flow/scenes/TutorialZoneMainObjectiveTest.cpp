#include <gtest/gtest.h>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "persistence/records/MapSaveData.h"
#include "tests/flow/scenes/TutorialZoneStage.h"

namespace game {
namespace {

// The tutorial zone's main objective is its truck: once the truck is assembled the zone's map
// record says so, and a later run in the zone still finds it done.
class TutorialZoneMainObjective : public session_test::TutorialZoneStage {};

TEST_F(TutorialZoneMainObjective, AssemblingTheTruckCompletesTheZonesMainObjectiveForGood) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({}));
    auto* truck = Named<RepairableBuildingBehaviour>("Truck");
    ASSERT_NE(truck, nullptr);
    Frames(2);
    EXPECT_FALSE(Project<ISaveDataService>().GetCurrentMapData().mainObjectiveCompleted);

    truck->OnAssembleCompleted.Raise();
    EXPECT_TRUE(Project<ISaveDataService>().GetCurrentMapData().mainObjectiveCompleted);

    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    EXPECT_TRUE(Project<ISaveDataService>().GetCurrentMapData().mainObjectiveCompleted);
}

}  // namespace
}  // namespace game
