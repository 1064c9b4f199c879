/*
 * Tests how a bunker chunk registers a dark area with the light, and when it gives that area up.
 * Each test places one bunker under the fixture's map, then drives it from outside by storing the
 * objective's GUID, raising camera or scene events and changing the map location. The results are
 * read from the light's area list and active flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/world/map/MapFixture.h"
#include "world/map/BunkerMapChunk.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BunkerMapChunkTest : public MapFixture {
protected:
    // Injected like every scene object; woken on the next frame.
    BunkerMapChunk& PlaceBunker() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Bunker chunk");
        BunkerMapChunk* bunker = nullptr;
        {
            // The fields must be filled before injection, because injection already registers
            // lightBounds as a light area; the dormant scope keeps the component from waking half
            // set up.
            auto dormant = scene.GetWorld().Dormant();
            object->transform()->SetParent(mapObject->transform());
            bunker = object->AddComponent<BunkerMapChunk>();
            bunker->Guid = "bunker";
            bunker->isObjectsTinted = false;
            bunker->lightBounds = {{30.0F, 0.0F, -30.0F}, {6.0F, 5.0F, 6.0F}};
            container.Instantiator().InjectGameObject(*object);
        }
        return *bunker;
    }
    void Frame() { FadeFrames(1, 1.0F / 60.0F); }
    void CompleteBunkerObjective() {
        objectives.completed.emplace_back(BunkerMapChunk::kBunkerObjectiveGuid);
    }
};

TEST_F(BunkerMapChunkTest, TheBunkerIsDarkInsideUntilItsObjectiveIsCompletedThenItsAreaGoes) {
    const BunkerMapChunk& bunker = PlaceBunker();
    Frame();
    map->Init();
    EXPECT_THAT(light.areas, ElementsAre(bunker.lightBounds.Box()));
    EXPECT_EQ(map->ObjectiveSystem(), &objectives);

    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_TRUE(light.active);
    map->SetMapLocation(MapLocation::Hub);
    EXPECT_FALSE(light.active);

    // This only stores the GUID and raises nothing, so the bunker cannot react before the pan
    // starts.
    CompleteBunkerObjective();
    EXPECT_EQ(light.areas.size(), 1U) << "the area stays until the next camera pan";
    engine::Transform& target = *scene.GetWorld().CreateGameObject("Target")->transform();
    cameraFocus.started.Raise(target);
    EXPECT_THAT(light.areas, IsEmpty());
    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_FALSE(light.active) << "a lit bunker stays lit";
}

TEST_F(BunkerMapChunkTest, AnAlreadyCompletedBunkerDropsItsAreaBeforeItsFirstFrame) {
    CompleteBunkerObjective();
    PlaceBunker();
    EXPECT_EQ(light.areas.size(), 1U) << "registered when injected";
    Frame();
    EXPECT_THAT(light.areas, IsEmpty());
}

TEST_F(BunkerMapChunkTest, ASceneChangeRemovesTheAreaAndStopsListening) {
    PlaceBunker();
    Frame();
    scenes.started.Raise();
    EXPECT_THAT(light.areas, IsEmpty());
    // No objective was completed here, so the light staying off shows that the location listener
    // is gone, not that the bunker is lit.
    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_FALSE(light.active);
}

}  // namespace
}  // namespace game::health_test
