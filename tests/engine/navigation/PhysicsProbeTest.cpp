#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PhysicsWalkabilityProbe.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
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

    // A grid turned about the vertical by `turn` degrees, with clearance over what it stands on.
    static GridGraphSettings TurnedGrid(int width, int depth, float nodeSize, Vector3 center,
                                        float turn, float clearance, std::uint32_t layers) {
        GridGraphSettings settings;
        settings.width = width;
        settings.depth = depth;
        settings.nodeSize = nodeSize;
        settings.center = center;
        settings.rotation = {0.0f, turn, 0.0f};
        settings.clearance = clearance;
        settings.obstacleLayers = layers;
        return settings;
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
    const GridGraphSettings settings =
        TurnedGrid(23, 17, 0.7f, {1.3f, 0.0f, -2.1f}, 33.0f, 0.25f, LayerBit(kObstacleLayer));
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

// Colliders of every kind the probe must tell apart, on a turned grid with clearance whose
// tiles (16 nodes a side) they straddle: the fast scan and a local update leave each node as
// asking physics about every node does.
TEST_F(PhysicsProbeTest, AScanAndALocalUpdateOverVariedCollidersMatchAskingEveryNode) {
    constexpr int kOtherObstacleLayer = 9;
    constexpr int kIgnoredLayer = 3;
    // A quarter turn keeps each tile's world box tight around it, so a collider by a tile's
    // border lies outside the boxes of the tiles beyond.
    const GridGraphSettings settings =
        TurnedGrid(40, 35, 0.5f, {0.7f, 0.0f, -0.4f}, 90.0f, 0.1f,
                   LayerBit(kObstacleLayer) | LayerBit(kOtherObstacleLayer));
    auto* system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
    GridGraph* graph = system->AddGridGraph(settings);
    // Where a node corner of the grid lies, in cell units, at a height.
    const auto at = [&](float x, float z, float height) { return graph->FromGrid({x, z}, height); };

    Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f}, kObstacleLayer);
    struct Turned {
        Vector3 cell;  // x, z in cell units and the height
        Vector3 size;
        Vector3 euler;
        int layer;
    };
    const Turned boxes[] = {
        {{5.3f, 4.7f, 0.5f}, {1.3f, 1.0f, 0.4f}, {0.0f, 38.0f, 0.0f}, kObstacleLayer},
        {{12.0f, 20.5f, 0.4f}, {2.0f, 0.8f, 0.6f}, {25.0f, -61.0f, 12.0f}, kOtherObstacleLayer},
        // Across the tile border x = 16, and across both borders at (32, 16).
        {{16.0f, 9.0f, 0.5f}, {0.3f, 1.0f, 0.3f}, {0.0f, 0.0f, 0.0f}, kObstacleLayer},
        {{32.0f, 16.0f, 0.5f}, {0.6f, 1.0f, 0.6f}, {0.0f, 45.0f, 0.0f}, kObstacleLayer},
        // Turned with the grid and a node wide less the clearance: it only touches the volumes
        // of the nodes beside its own.
        {{8.5f, 28.5f, 0.5f}, {0.3f, 1.0f, 0.3f}, {0.0f, 90.0f, 0.0f}, kObstacleLayer},
        // The same, 5 mm wider each side: it reaches into them.
        {{3.5f, 31.5f, 0.5f}, {0.31f, 1.0f, 0.31f}, {0.0f, 90.0f, 0.0f}, kObstacleLayer},
        // Above an agent's head: blocks nothing.
        {{25.0f, 25.0f, 2.9f}, {3.0f, 0.4f, 3.0f}, {0.0f, 10.0f, 0.0f}, kObstacleLayer},
        // On a layer the grid does not ask about.
        {{20.0f, 5.0f, 0.5f}, {3.0f, 1.0f, 3.0f}, {0.0f, 5.0f, 0.0f}, kIgnoredLayer},
    };
    std::vector<BoxCollider*> placed;
    for (const Turned& box : boxes) {
        placed.push_back(Box("Box", at(box.cell.x, box.cell.y, box.cell.z), box.size, box.layer));
        placed.back()->transform()->SetEulerAngles(box.euler);
    }
    Box("Alarm zone", at(28.0f, 8.0f, 0.5f), {3.0f, 2.0f, 3.0f}, kObstacleLayer)->SetTrigger(true);
    Sphere("Boulder", at(16.0f, 16.0f, 0.3f), 0.7f, kOtherObstacleLayer);
    GameObject* log = Place("Log", at(4.0f, 14.0f, 0.25f), kObstacleLayer);
    auto* capsule = log->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(3.0f);
    capsule->SetDirection(0);
    log->transform()->SetEulerAngles({0.0f, 70.0f, 0.0f});
    GameObject* post = Place("Post", at(36.0f, 30.0f, 1.0f), kObstacleLayer);
    auto* upright = post->AddComponent<CapsuleCollider>();
    upright->SetRadius(0.35f);
    upright->SetHeight(2.0f);
    auto* cart = Box("Cart", at(30.0f, 24.0f, 0.6f), {1.0f, 0.8f, 1.6f}, kObstacleLayer);
    cart->transform()->SetEulerAngles({0.0f, -33.0f, 0.0f});
    cart->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);

    const auto nodeByNode = [&] {
        system->SetWalkabilityProbe(std::make_shared<NodeByNodeProbe>(physics));
        EXPECT_TRUE(system->Scan());
        system->SetWalkabilityProbe(nullptr);
        return Walkable(*graph);
    };
    const auto expectSame = [&](const std::vector<bool>& fast, const std::vector<bool>& plain,
                                const char* what) {
        ASSERT_EQ(fast.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(fast[i], plain[i])
                << what << ": node " << i % settings.width << ", " << i / settings.width;
        }
    };

    const std::vector<bool> plain = nodeByNode();
    ASSERT_TRUE(system->Scan());
    expectSame(Walkable(*graph), plain, "scan");
    const int blocked = static_cast<int>(std::count(plain.begin(), plain.end(), false));
    EXPECT_GT(blocked, 60) << "few blocked";
    EXPECT_LT(blocked, graph->NodeCount() - 600) << "few open";
    EXPECT_FALSE(graph->IsWalkable(15, 9)) << "border box, left of the border";
    EXPECT_FALSE(graph->IsWalkable(16, 9)) << "border box, right of the border";
    EXPECT_FALSE(graph->IsWalkable(8, 28)) << "node-wide box";
    EXPECT_TRUE(graph->IsWalkable(7, 28) && graph->IsWalkable(8, 29)) << "beside it";
    EXPECT_FALSE(graph->IsWalkable(2, 31) || graph->IsWalkable(3, 32)) << "reached into";
    EXPECT_TRUE(graph->IsWalkable(20, 5)) << "ignored layer";
    EXPECT_TRUE(graph->IsWalkable(28, 8)) << "trigger";
    EXPECT_TRUE(graph->IsWalkable(25, 25)) << "overhead";

    // The border boxes move into the next tiles, and a local update sees it.
    for (BoxCollider* box : {placed[2], placed[3]}) {
        box->transform()->SetPosition(box->transform()->Position() +
                                      graph->FromGrid({1.0f, 1.0f}, 0.0f) -
                                      graph->FromGrid({0.0f, 0.0f}, 0.0f));
    }
    system->UpdateGraphs(Bounds(at(16.0f, 9.0f, 0.5f), {3.0f, 2.0f, 3.0f}));
    system->UpdateGraphs(Bounds(at(32.0f, 16.0f, 0.5f), {3.0f, 2.0f, 3.0f}));
    system->FlushGraphUpdates();
    const std::vector<bool> updated = Walkable(*graph);
    expectSame(updated, nodeByNode(), "update");
}

}  // namespace
}  // namespace engine::navigation_test
