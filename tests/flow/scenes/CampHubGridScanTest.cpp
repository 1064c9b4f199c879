#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PhysicsWalkabilityProbe.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/flow/scenes/HubStage.h"

namespace game {
namespace {

// Asks the scene's physics about each node, never what lies near a tile.
class NodeByNodeProbe final : public engine::IWalkabilityProbe {
public:
    explicit NodeByNodeProbe(const engine::PhysicsWorld& physics) : physics_(physics) {}
    bool IsBlocked(const engine::CellVolume& volume, std::uint32_t layerMask) const override {
        return physics_.IsBlocked(volume, layerMask);
    }

private:
    engine::PhysicsWalkabilityProbe physics_;
};

class CampHubGridScan : public session_test::HubStage {
protected:
    static std::vector<bool> Walkable(const engine::GridGraph& graph) {
        std::vector<bool> cells;
        for (int i = 0; i < graph.NodeCount(); ++i) {
            cells.push_back(graph.IsWalkable(i));
        }
        return cells;
    }
};

// The camp's grid over its own colliders, the floor among them: asking its physics what lies
// near each tile first leaves the same nodes open as asking about every node.
TEST_F(CampHubGridScan, ScanningTileByTileLeavesTheSameNodesOpenAsAskingEveryNode) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(session->World());
    ASSERT_NE(navigation, nullptr);
    ASSERT_NE(physics, nullptr);
    const engine::GridGraph* graph = navigation->GraphAt(0);
    ASSERT_NE(graph, nullptr);

    navigation->SetWalkabilityProbe(std::make_shared<NodeByNodeProbe>(*physics));
    ASSERT_TRUE(navigation->ScanGraph(0));
    const std::vector<bool> nodeByNode = Walkable(*graph);
    navigation->SetWalkabilityProbe(nullptr);
    ASSERT_TRUE(navigation->ScanGraph(0));
    const std::vector<bool> byTiles = Walkable(*graph);

    EXPECT_GT(std::count(nodeByNode.begin(), nodeByNode.end(), false), 50) << "few blocked";
    EXPECT_GT(std::count(nodeByNode.begin(), nodeByNode.end(), true), 50) << "few open";
    for (int i = 0; i < graph->NodeCount(); ++i) {
        EXPECT_EQ(byTiles[static_cast<std::size_t>(i)], nodeByNode[static_cast<std::size_t>(i)])
            << "node " << i % graph->Width() << ", " << i / graph->Width();
    }
}

}  // namespace
}  // namespace game
