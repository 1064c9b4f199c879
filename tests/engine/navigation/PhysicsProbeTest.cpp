#include <gtest/gtest.h>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Layers.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::navigation_test {
namespace {

constexpr int kObstacleLayer = 8;

class PhysicsProbeTest : public engine::test::PhysicsFixture {};

// A 7 x 3 grid on the floor; a wall across x = 3 with the floor and decorations on other
// layers, and a trigger, none of which block.
TEST_F(PhysicsProbeTest, CollidersOnTheObstacleLayersBlockNodesAndALocalUpdateSeesThemGo) {
    GridMap map({".......", "S.....E", "......."});
    map.settings.obstacleLayers = LayerBit(kObstacleLayer);
    Box("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    Box("Bush", map.CellCenter(1, 1), {0.8f, 1.0f, 0.8f}, 3);
    Box("Alarm zone", map.CellCenter(5, 1), {1.0f, 2.0f, 1.0f}, kObstacleLayer)->SetTrigger(true);
    std::vector<BoxCollider*> wall;
    for (int z = 0; z < 3; ++z) {
        wall.push_back(Box("Wall " + std::to_string(z),
                           map.CellCenter(3, z) + Vector3{0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 1.0f},
                           kObstacleLayer));
    }
    auto* system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
    GridGraph* graph = system->AddGridGraph(map.settings);
    ASSERT_TRUE(system->Scan());

    for (int z = 0; z < 3; ++z) {
        EXPECT_FALSE(graph->IsWalkable(3, z)) << "wall at z " << z;
        EXPECT_TRUE(graph->IsWalkable(2, z));
        EXPECT_TRUE(graph->IsWalkable(4, z));
    }
    EXPECT_TRUE(graph->IsWalkable(1, 1));  // another layer
    EXPECT_TRUE(graph->IsWalkable(5, 1));  // a trigger
    EXPECT_FALSE(system->FindPath(map.Start(), map.End()).found);

    wall[1]->gameObject()->SetActive(false);
    system->UpdateGraphs(Bounds(map.CellCenter(3, 1), {1.0f, 2.0f, 1.0f}));
    system->FlushGraphUpdates();
    EXPECT_TRUE(graph->IsWalkable(3, 1));
    EXPECT_TRUE(system->FindPath(map.Start(), map.End()).found);
}

}  // namespace
}  // namespace engine::navigation_test
