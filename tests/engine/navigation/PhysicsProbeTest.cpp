#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PhysicsWalkabilityProbe.h"
#include "engine/physics/Layers.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::navigation_test {
namespace {

constexpr int kObstacleLayer = 8;

class PhysicsProbeTest : public engine::test::PhysicsFixture {
protected:
    std::vector<bool> Walkable(const GridGraph& graph) const {
        std::vector<bool> cells;
        for (int i = 0; i < graph.NodeCount(); ++i) {
            cells.push_back(graph.IsWalkable(i));
        }
        return cells;
    }
};

// Asks physics about each node, never what lies near a tile.
class NodeByNodeProbe final : public IWalkabilityProbe {
public:
    explicit NodeByNodeProbe(const PhysicsWorld& physics) : physics_(physics) {}
    bool IsBlocked(const CellVolume& volume, std::uint32_t layerMask) const override {
        return physics_.IsBlocked(volume, layerMask);
    }

private:
    PhysicsWalkabilityProbe physics_;
};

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

// A turned grid with clearance over a floor on the obstacle layer: asking physics what lies
// near each tile first leaves the same nodes open as asking about every node.
TEST_F(PhysicsProbeTest, ATurnedGridScannedTileByTileMatchesItScannedNodeByNode) {
    GridGraphSettings settings;
    settings.width = 23;
    settings.depth = 17;
    settings.nodeSize = 0.7f;
    settings.center = {1.3f, 0.0f, -2.1f};
    settings.rotation = {0.0f, 33.0f, 0.0f};
    settings.clearance = 0.25f;
    settings.obstacleLayers = LayerBit(kObstacleLayer);
    Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, kObstacleLayer);
    const Vector3 sites[] = {{-5.0f, 0.5f, 3.0f},
                             {2.2f, 0.5f, -1.7f},
                             {6.1f, 1.0f, 4.4f},
                             {-1.0f, 0.3f, -7.5f},
                             {8.4f, 0.5f, -6.0f}};
    for (const Vector3& site : sites) {
        Box("Crate", site, {0.6f, 1.0f, 0.9f}, kObstacleLayer);
    }
    Sphere("Boulder", {-7.0f, 0.4f, -3.0f}, 0.8f, kObstacleLayer);
    auto* system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
    GridGraph* graph = system->AddGridGraph(settings);

    system->SetWalkabilityProbe(std::make_shared<NodeByNodeProbe>(physics));
    ASSERT_TRUE(system->Scan());
    const std::vector<bool> nodeByNode = Walkable(*graph);
    system->SetWalkabilityProbe(nullptr);
    ASSERT_TRUE(system->Scan());
    const std::vector<bool> byTiles = Walkable(*graph);

    EXPECT_NE(std::count(nodeByNode.begin(), nodeByNode.end(), false), 0) << "nothing blocks";
    EXPECT_NE(std::count(nodeByNode.begin(), nodeByNode.end(), true), 0) << "nothing is open";
    EXPECT_EQ(byTiles, nodeByNode);
}

}  // namespace
}  // namespace engine::navigation_test
