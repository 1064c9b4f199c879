/*
 * Checks when a navigation scan does its work and what becomes of updates queued around it. Graphs
 * are built from small text maps through the fixture, whose probe holds the obstacles a scan
 * reads. The first two tests change those obstacles after building, so a cell that flips between
 * blocked and walkable shows which graph was scanned again, and when.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace engine::navigation_test {
namespace {

using ScanTest = NavigationFixture;

TEST_F(ScanTest, AnAwaitedScanRunsOnTheNextFrameAndUpdatesWaitUntilItEnds) {
    const GridMap map({"..#..", "S.#.E", "..#.."});
    const GridGraph& graph = Build(map);
    // The graph was built with the walls in place, so cell (2, 0) turns walkable only if the
    // awaited scan reads the probe again.
    probe->obstacles.clear();
    const int queriesBefore = probe->queries;
    Task<void> scan = system->ScanAsync();
    EXPECT_TRUE(system->IsScanning());
    EXPECT_FALSE(scan.IsDone());
    system->UpdateGraphs(map.CellBox(2, 1));
    Time::SetFixedDeltaTime(0.02f);
    Step(0.02f);  // the fixed step waits for the scan; the scan runs in the update
    EXPECT_TRUE(scan.IsDone());
    EXPECT_FALSE(system->IsScanning());
    // The update queued during the scan is still held. The query count below confirms it: one per
    // node, with nothing spent on the queued box.
    EXPECT_EQ(system->PendingUpdateCount(), 1u);
    EXPECT_TRUE(graph.IsWalkable(2, 0));
    EXPECT_EQ(probe->queries - queriesBefore, graph.NodeCount());
    Step(0.02f);
    EXPECT_EQ(system->PendingUpdateCount(), 0u);
}

TEST_F(ScanTest, OneGraphCanBeScannedAlone) {
    const GridMap map({"..#.."});
    GridGraph& first = Build(map);
    GridGraph* second = system->AddGridGraph(map.settings);
    EXPECT_TRUE(second->IsWalkable(2, 0));  // not scanned yet
    probe->obstacles.clear();
    ASSERT_TRUE(system->ScanGraph(1));
    // The obstacles are gone, yet this graph still shows its wall, so scanning index 1 left index
    // 0 alone.
    EXPECT_FALSE(first.IsWalkable(2, 0));
    probe->obstacles = map.Walls();
    ASSERT_TRUE(system->ScanGraph(1));
    EXPECT_FALSE(second->IsWalkable(2, 0));
    LogCapture capture;
    EXPECT_FALSE(system->ScanGraph(2));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "it has 2 graph(s)"));
}

TEST_F(ScanTest, QueuedUpdatesAreDroppedWhenTheActiveSceneChanges) {
    const GridMap map({"....."});
    Build(map);
    system->UpdateGraphs(map.CellBox(1, 0));
    LogCapture capture;
    world.SetActiveScene(world.CreateScene("Next"));
    EXPECT_EQ(system->PendingUpdateCount(), 0u);
    EXPECT_TRUE(capture.Contains("1 queued graph update(s) of \"Navigation\" dropped"));
}

TEST_F(ScanTest, TheLastWokenSystemIsActiveAndAScanAwaitedPastItsEndIsCancelled) {
    const GridMap map({"....."});
    Build(map);
    EXPECT_EQ(NavigationSystem::Active(), system);
    EXPECT_TRUE(system->HasGraph());
    Task<void> scan = system->ScanAsync();
    system->gameObject()->Destroy();
    EXPECT_EQ(NavigationSystem::Active(), nullptr);
    Step(0.02f);
    EXPECT_TRUE(scan.IsCancelled());
}

}  // namespace
}  // namespace engine::navigation_test
