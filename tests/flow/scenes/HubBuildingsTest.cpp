#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "tests/flow/scenes/HubStage.h"

// A building set up by no map chunk does nothing at all (walking to it opens no dialog), and no
// load step says so: each shipped hub's buildings must stand in one of its chunks.
namespace game {
namespace {

class HubBuildings : public session_test::HubStage {};

TEST_F(HubBuildings, EveryBuildingOfEachShippedHubIsSetUpByItsChunk) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    for (const char* scene : {"CampHub", "TutorialZone"}) {
        SCOPED_TRACE(scene);
        ASSERT_NO_FATAL_FAILURE(EnterHubScene(scene));
        const std::vector<BuildingBehaviour*> buildings =
            session->World().FindObjectsOfType<BuildingBehaviour>();
        EXPECT_FALSE(buildings.empty());
        for (const BuildingBehaviour* building : buildings) {
            EXPECT_NE(building->Chunk(), nullptr)
                << building->gameObject()->Name() << " stands outside every map chunk";
        }
    }
}

}  // namespace
}  // namespace game
