#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/contracts/world/ILightService.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/lights/LightService.h"
#include "world/map/BunkerMapChunk.h"
#include "world/map/Map.h"

namespace game {
namespace {

constexpr const char* kOpenGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";

class CampHubBunker : public session_test::HubStage {
protected:
    LightService& Light() { return dynamic_cast<LightService&>(Project<ILightService>()); }
    bool Registered(const BunkerMapChunk& bunker) {
        const auto& areas = Light().Areas();
        return std::find(areas.begin(), areas.end(), bunker.lightBounds.Box()) != areas.end();
    }
};

// The camp's bunker is dark while the player is in it, until its light objective is done; then
// its dark area is gone from the start.
TEST_F(CampHubBunker, TheBunkerIsDarkInsideUntilItsLightObjectiveIsDone) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* bunker = Named<BunkerMapChunk>("Bunker chunk");
    auto* map = Named<Map>("Map");
    ASSERT_NE(bunker, nullptr) << "placed in the camp's map";
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Registered(*bunker));
    EXPECT_NE(map->ObjectiveSystem(), nullptr);

    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_TRUE(Light().IsActive());
    map->SetMapLocation(MapLocation::Hub);
    EXPECT_FALSE(Light().IsActive());
}

TEST_F(CampHubBunker, ABunkerWithItsLightFixedHasNoDarkArea) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor, BunkerMapChunk::kBunkerObjectiveGuid}));
    auto* bunker = Named<BunkerMapChunk>("Bunker chunk");
    ASSERT_NE(bunker, nullptr);
    EXPECT_FALSE(Registered(*bunker));
    Named<Map>("Map")->SetMapLocation(MapLocation::Bunker);
    EXPECT_FALSE(Light().IsActive());
}

}  // namespace
}  // namespace game
