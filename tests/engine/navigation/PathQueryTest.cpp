/*
 * Checks the paths a navigation system finds, the areas that tell whether a path can exist, and
 * the mapping from world points to nodes. Most tests build a graph from a drawn map, query it
 * through the system and compare nodes or points. Some then change the probe's obstacles, which
 * the graph notices only after an update or a scan. Areas are compared between a graph updated
 * many times and one scanned afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace engine::navigation_test {
namespace {

using ::testing::ElementsAre;

// The map is both input and expected result: a '*' counts as open ground when walls are made, and
// the found path must redraw the same stars.
struct PathCase {
    const char* name;
    std::vector<std::string> map;  // with the expected path drawn as '*'; none when no path
    bool found;
};

class PathTableTest : public NavigationFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTableTest, FindsTheExpectedNodes) {
    const GridMap map(GetParam().map);
    const GridGraph& graph = Build(map);
    const NavigationPath path = system->FindPath(map.Start(), map.End());
    EXPECT_EQ(path.found, GetParam().found) << path.error;
    if (path.found) {
        EXPECT_EQ(map.Drawn(graph, path.nodes), map.rows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathTableTest,
    ::testing::Values(
        PathCase{"StraightLine", {"S***E"}, true},
        PathCase{"DiagonalAcrossOpenGround", {"..E", ".*.", "S.."}, true},
        PathCase{"AroundAWall", {"..#..", "S.#.E", ".***."}, true},
        PathCase{"NoPathThroughAClosedWall", {"..#..", "S.#.E", "..#.."}, false},
        PathCase{"StartInsideAnObstacleSnapsToTheNearestWalkableNode", {"#s***E"}, true},
        PathCase{"EndInsideAnObstacleSnapsToTheNearestWalkableNode", {"S***e#"}, true},
        PathCase{"EqualCostRoutesAlwaysTakeTheSameOne", {".***.", "S.#.E", "....."}, true}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationFixture, EqualCostRoutesGiveTheSamePathEveryTimeAndFromEitherSystem) {
    const GridMap map({".......", ".......", "S..#..E", ".......", "......."});
    Build(map);
    const NavigationPath first = system->FindPath(map.Start(), map.End());
    ASSERT_TRUE(first.found);
    for (int run = 0; run < 5; ++run) {
        EXPECT_EQ(system->FindPath(map.Start(), map.End()).nodes, first.nodes);
    }
    // Set up by hand because Build would replace system. It shares the probe, so both graphs see
    // the same walls.
    NavigationSystem* other = world.CreateGameObject("Other")->AddComponent<NavigationSystem>();
    other->SetWalkabilityProbe(probe);
    other->AddGridGraph(map.settings);
    other->Scan();
    EXPECT_EQ(other->FindPath(map.Start(), map.End()).nodes, first.nodes);
}

TEST_F(NavigationFixture, ConnectedAreasAnswerNoPathWithoutASearchAndALocalUpdateOpensIt) {
    const GridMap map({"..#..", "S.#.E", "..#.."});
    const GridGraph& graph = Build(map);
    const auto start = system->NearestNode(map.Start());
    const auto end = system->NearestNode(map.End());
    // Both results are optional and are dereferenced below, so the test has to end here if either
    // is empty.
    ASSERT_TRUE(start && end);
    EXPECT_FALSE(system->IsPathPossible(*start, *end));
    EXPECT_FALSE(system->FindPath(map.Start(), map.End()).found);
    // A count of zero shows that FindPath gave its answer from the areas, without running the
    // pathfinder.
    EXPECT_EQ(system->Pathfinder().SearchCount(), 0);

    // The middle of the wall is knocked down.
    probe->obstacles.erase(probe->obstacles.begin() + 1);
    system->UpdateGraphs(map.CellBox(2, 1));
    EXPECT_FALSE(system->IsPathPossible(*start, *end));  // queued, not applied yet
    system->FlushGraphUpdates();
    EXPECT_TRUE(system->IsPathPossible(*start, *end));
    const NavigationPath path = system->FindPath(map.Start(), map.End());
    ASSERT_TRUE(path.found);
    // Drawn writes a star only over '.', so the first map would still show '#' at the opened cell.
    const GridMap opened({"..#..", "S...E", "..#.."});
    EXPECT_EQ(opened.Drawn(graph, path.nodes),
              (std::vector<std::string>{"..#..", "S***E", "..#.."}));

    // Built up again: the area splits once more.
    probe->obstacles.push_back({map.CellBox(2, 1)});
    system->UpdateGraphs(map.CellBox(2, 1));
    system->FlushGraphUpdates();
    EXPECT_FALSE(system->IsPathPossible(*start, *end));
    // Only the FindPath call made while the wall was open has searched; the IsPathPossible calls
    // add nothing.
    EXPECT_EQ(system->Pathfinder().SearchCount(), 1);
}

// Local updates keep the areas exactly as a fresh scan would label them.
TEST_F(NavigationFixture, AreasAfterManyLocalUpdatesMatchAFreshScan) {
    GridMap map(std::vector<std::string>(24, std::string(24, '.')));
    GridGraph& graph = Build(map);
    unsigned seed = 7;
    const auto next = [&seed](int range) {
        // A fixed seed and wrapping unsigned arithmetic repeat the same rounds on each run. The
        // upper bits are used because the low bits of such a generator repeat quickly. With 32
        // bits, seed 7 becomes 3429651764, shifted 52332, and modulo 24 the first x is 12.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int round = 0; round < 200; ++round) {
        const int x = next(24);
        const int z = next(24);
        const Bounds cell = map.CellBox(x, z);
        const auto it = std::find_if(probe->obstacles.begin(), probe->obstacles.end(),
                                     [&](const BoxProbe::Obstacle& o) { return o.box == cell; });
        // Each round flips one cell, so areas have to merge as well as split.
        if (it == probe->obstacles.end()) {
            probe->obstacles.push_back({cell});
        } else {
            probe->obstacles.erase(it);
        }
        // Calls the graph directly, so the change applies at once with no queue to flush.
        graph.UpdateArea(cell, *probe);
    }
    GridGraph fresh("fresh", map.settings);
    fresh.Scan(*probe);
    // Area numbers may differ between the graphs, so only a one-to-one match is asked for. toFresh
    // catches one updated area spanning two fresh ones; fromFresh catches two updated areas inside
    // one fresh area. Emplace keeps the first pair seen, and each later node is compared with it.
    std::map<std::uint32_t, std::uint32_t> toFresh;
    std::map<std::uint32_t, std::uint32_t> fromFresh;
    for (int i = 0; i < graph.NodeCount(); ++i) {
        ASSERT_EQ(graph.IsWalkable(i), fresh.IsWalkable(i)) << "node " << i;
        if (!graph.IsWalkable(i)) {
            continue;
        }
        const auto [a, insertedA] = toFresh.emplace(graph.AreaOf(i), fresh.AreaOf(i));
        const auto [b, insertedB] = fromFresh.emplace(fresh.AreaOf(i), graph.AreaOf(i));
        ASSERT_EQ(a->second, fresh.AreaOf(i)) << "node " << i;
        ASSERT_EQ(b->second, graph.AreaOf(i)) << "node " << i;
    }
    EXPECT_GT(toFresh.size(), 1u);  // the walls did split the grid
}

TEST_F(NavigationFixture, PathPointsKeepTheExactEndsAreStraightenedAndSplit) {
    const GridMap map({"........", "........", "........", "........"});
    Build(map);
    const Vector3 start = map.CellCenter(0, 0) + Vector3{0.2f, 0.0f, 0.1f};
    const Vector3 end = map.CellCenter(7, 3) - Vector3{0.1f, 0.0f, 0.3f};
    NavigationPath path = system->FindPath(start, end);
    ASSERT_TRUE(path.found);
    EXPECT_THAT(path.points, ElementsAre(start, end));  // open ground: one straight line

    system->maxSegmentLength = 1.0f;
    int calls = 0;
    system->FindPath(start, end, [&](const NavigationPath& answer) {
        ++calls;
        path = answer;
    });
    // No frame is stepped in between, so the callback must have run before FindPath returned.
    EXPECT_EQ(calls, 1);
    const float length = Vector3::Distance(start, end);
    // The ends lie 6.7 and 2.6 apart, a length of about 7.19. With segments of at most 1 that
    // takes 8 equal pieces of about 0.9, and so 9 points.
    ASSERT_EQ(path.points.size(), static_cast<std::size_t>(std::ceil(length)) + 1);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(path.points[i - 1], path.points[i]),
                    length / static_cast<float>(path.points.size() - 1), 1e-4f);
    }
}

TEST_F(NavigationFixture, StraighteningNeverCutsAcrossAWallCorner) {
    const GridMap map({"S....", "###..", "....E"});
    const GridGraph& graph = Build(map);
    const NavigationPath path = system->FindPath(map.Start(), map.End());
    ASSERT_TRUE(path.found);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        EXPECT_TRUE(
            graph.IsClearLine(graph.ToGrid(path.points[i - 1]), graph.ToGrid(path.points[i])))
            << "segment " << i;
    }
    // The straight line from S to E crosses the wall, so a valid path needs at least one bend.
    EXPECT_GT(path.points.size(), 2u);
}

TEST_F(NavigationFixture, NearestNodeClampsPointsOffTheGridAndARotatedGridTurnsItsNodes) {
    GridMap map({"....", "....", "...."});
    map.settings.rotation = {0.0f, 90.0f, 0.0f};
    map.settings.center = {10.0f, 0.0f, 0.0f};
    GridGraph& graph = Build(map);
    // The wall is placed through the graph, because the map's CellCenter ignores the center and
    // rotation set above. Build has already scanned without it, so a second scan follows.
    probe->obstacles = {{Bounds(graph.NodePosition(0, 0), {1.0f, 4.0f, 1.0f})}};
    system->Scan();
    // Turned a quarter about y, the grid's +x runs along world -z.
    EXPECT_EQ(graph.NodePosition(1, 0) - graph.NodePosition(0, 0), (Vector3{0.0f, 0.0f, -1.0f}));
    const auto far = system->NearestNode(graph.NodePosition(3, 2) + Vector3{0.0f, 0.0f, -50.0f});
    ASSERT_TRUE(far.has_value());
    EXPECT_EQ(far->x, 3);
    EXPECT_EQ(far->z, 2);
    const auto blocked = system->NearestNode(graph.NodePosition(0, 0));
    ASSERT_TRUE(blocked.has_value());
    // Node 0 is blocked, and its neighbours 1, along x, and 4, along z, are both one unit away.
    EXPECT_EQ(blocked->index, 1);  // two equally near nodes: the lower index
}

}  // namespace
}  // namespace engine::navigation_test
