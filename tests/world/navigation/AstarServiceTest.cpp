#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "world/navigation/AstarService.h"

namespace game {
namespace {

using engine::navigation_test::BoxProbe;

// A 40 x 40 grid of unit nodes around the origin, scanned while a wall covered all of it; the
// wall is then taken away, so a node turns walkable only once a rescan reaches it.
class AstarServiceTest : public ::testing::Test {
protected:
    AstarServiceTest() {
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
        probe->obstacles.push_back({engine::Bounds({0, 0, 0}, {100, 10, 100})});
        system = world.CreateGameObject("Navigation")->AddComponent<engine::NavigationSystem>();
        system->SetWalkabilityProbe(probe);
        engine::GridGraphSettings settings;
        settings.width = 40;
        settings.depth = 40;
        grid = system->AddGridGraph(settings);
        system->Scan();
        oneScan = std::exchange(probe->queries, 0);
        probe->obstacles.clear();
        service.SetAstarPath(system);
    }
    ~AstarServiceTest() override {
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // Walkable nodes in the row through the point, counted along x.
    int WalkableAcross(engine::Vector3 at) const {
        const int z = grid->NodeContaining(at)->z;
        int count = 0;
        for (int x = 0; x < grid->Width(); ++x) {
            count += grid->IsWalkable(x, z) ? 1 : 0;
        }
        return count;
    }

    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<BoxProbe> probe = std::make_shared<BoxProbe>();
    engine::NavigationSystem* system = nullptr;
    engine::GridGraph* grid = nullptr;
    int oneScan = 0;
    test_support::FakeSceneService scenes;
    AstarService service{scenes};
};

// A box of edge e around a node's centre reaches e + 2 nodes of its row: the nodes it touches
// on each side count too.
constexpr int kRowOfEdge2 = 4;
constexpr int kRowOfEdge8 = 10;

const engine::Vector3 kFirst{-10.5F, 0, -10.5F};
const engine::Vector3 kSecond{0.5F, 0, 0.5F};
const engine::Vector3 kThird{10.5F, 0, 10.5F};

TEST_F(AstarServiceTest, OneLocalRescanRunsAtOnceAndTheRestOnePerFixedStepAtEdgeEight) {
    service.RequestLocalRescan(kFirst, 2.0F);
    service.RequestLocalRescan(kSecond, 20.0F);
    service.RequestLocalRescan(kThird, 20.0F);
    EXPECT_EQ(WalkableAcross(kFirst), kRowOfEdge2);
    EXPECT_EQ(WalkableAcross(kSecond), 0);
    EXPECT_EQ(service.QueuedRescans(), 2U);

    service.FixedTick();
    // Not the 22 of edge 20: a queued box keeps no size of its own.
    EXPECT_EQ(WalkableAcross(kSecond), kRowOfEdge8);
    EXPECT_EQ(WalkableAcross(kThird), 0);
    service.FixedTick();
    EXPECT_EQ(WalkableAcross(kThird), kRowOfEdge8);
    EXPECT_EQ(service.QueuedRescans(), 0U);
}

TEST_F(AstarServiceTest, ALocalRescanDuringAScanWaitsForIt) {
    engine::Task<void> scan = system->ScanAsync();
    service.RequestLocalRescan(kSecond, 4.0F);
    service.FixedTick();
    EXPECT_EQ(service.QueuedRescans(), 1U);
    test_support::StepWorld(world, 0.02F);
    ASSERT_TRUE(scan.IsCompleted());
    service.FixedTick();
    EXPECT_EQ(service.QueuedRescans(), 0U);
}

TEST_F(AstarServiceTest, QueuedRescansAreDroppedWhenTheSceneChanges) {
    service.RequestLocalRescan(kFirst, 2.0F);
    service.RequestLocalRescan(kSecond, 2.0F);
    scenes.started.Raise();
    service.FixedTick();
    EXPECT_EQ(WalkableAcross(kSecond), 0);
    EXPECT_EQ(service.QueuedRescans(), 0U);
}

TEST_F(AstarServiceTest, TwoGlobalRescansWhileAScanRunsScanOnceAndTheSecondCallerDoesNotWait) {
    engine::Task<void> running = system->ScanAsync();
    engine::Task<void> first = service.GlobalRescan();
    engine::Task<void> second = service.GlobalRescan();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.IsDone());
    test_support::RunWorldFrames(world, 3, 0.02F);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(probe->queries, 2 * oneScan);  // the running scan, then the one merged rescan
    EXPECT_EQ(WalkableAcross(kSecond), 40);
    // Done: the next call scans again.
    EXPECT_TRUE(service.GlobalRescan().IsCompleted());
    EXPECT_EQ(probe->queries, 3 * oneScan);
}

TEST_F(AstarServiceTest, GraphBoundsGiveTwoNodesPerWholeUnit) {
    grid->Relocate({0, 0, 0}, {0, 0, 0}, 0.5F);
    service.SetGraphBounds(engine::Bounds({3, 0, 4}, {20.7F, 10, 30.2F}));
    EXPECT_EQ(grid->Width(), 40);
    EXPECT_EQ(grid->Depth(), 60);
    EXPECT_EQ(grid->Center(), engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(grid->NodeSize(), 0.5F);
    test_support::StepWorld(world, 0.02F);
    EXPECT_GT(probe->queries, 0);
}

TEST(AstarServiceWithoutGraph, GraphBoundsAreRefusedWithAnError) {
    engine::LogCapture log;
    test_support::FakeSceneService scenes;
    AstarService service{scenes};
    service.SetGraphBounds(engine::Bounds({0, 0, 0}, {10, 1, 10}));
    EXPECT_TRUE(log.Contains("AstarPath has no active graph"));
}

}  // namespace
}  // namespace game
