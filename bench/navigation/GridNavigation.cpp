// Path queries and scans on a 200 x 200 grid with scattered obstacles: the budget that
// spawning and enemy movement must fit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

constexpr int kSize = 200;
constexpr int kObstacleLayer = 8;

// About one cell in five blocked, by a fixed generator, the two far corners kept open.
std::vector<std::uint8_t> ScatteredObstacles() {
    // One byte per cell, row by row: index i is cell x = i % kSize, z = i / kSize. CellMapProbe
    // and PhysicalGrid both read the map in this order.
    std::vector<std::uint8_t> blocked(kSize * kSize, 0);
    unsigned seed = 12345;
    for (int i = 0; i < kSize * kSize; ++i) {
        // Unsigned arithmetic wraps, so the same map comes out on every run. With 32-bit unsigned,
        // the first step gives 3554416254; its upper half is 54236, and 54236 % 5 is 1, so cell 0
        // is open.
        seed = seed * 1103515245u + 12345u;
        blocked[static_cast<std::size_t>(i)] = ((seed >> 16) % 5u) == 0 ? 1 : 0;
    }
    // The first and last cells are the ends of the path in BM_PathAcrossTheGrid; if either were
    // blocked, that query would measure something else.
    blocked.front() = 0;
    blocked.back() = 0;
    return blocked;
}

GridGraphSettings Settings() {
    GridGraphSettings settings;
    settings.width = kSize;
    settings.depth = kSize;
    settings.nodeSize = 1.0f;
    settings.obstacleLayers = 1u << kObstacleLayer;
    return settings;
}

Vector3 Cell(int x, int z) {
    // The centre of a cell on a grid centred on the origin: Cell(0, 0) is at -99.5 on both axes
    // and Cell(199, 199) at 99.5.
    return {static_cast<float>(x) + 0.5f - kSize * 0.5f, 0.0f,
            static_cast<float>(z) + 0.5f - kSize * 0.5f};
}

// Answers from a cell map, so the figures show the grid's own cost.
class CellMapProbe final : public IWalkabilityProbe {
public:
    explicit CellMapProbe(std::vector<std::uint8_t> blocked) : blocked_(std::move(blocked)) {}
    bool IsBlocked(const CellVolume& volume, std::uint32_t) const override {
        // Undoes Cell(): a centre at -99.5 becomes floor(0.5) = 0. There is no range check, so x
        // and z must lie in [-100, 100) for the index to stay inside the map.
        const int x = static_cast<int>(std::floor(volume.center.x + kSize * 0.5f));
        const int z = static_cast<int>(std::floor(volume.center.z + kSize * 0.5f));
        return blocked_[static_cast<std::size_t>(z * kSize + x)] != 0;
    }

private:
    std::vector<std::uint8_t> blocked_;
};

struct MappedGrid {
    MappedGrid() {
        system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
        // Installed ahead of the scan, which takes its answers from this probe.
        system->SetWalkabilityProbe(std::make_shared<CellMapProbe>(ScatteredObstacles()));
        system->AddGridGraph(Settings());
        system->Scan();
    }
    World world;
    NavigationSystem* system;
};

// The same obstacles as box colliders, scanned through physics.
struct PhysicalGrid {
    PhysicalGrid() {
        const std::vector<std::uint8_t> blocked = ScatteredObstacles();
        for (int i = 0; i < kSize * kSize; ++i) {
            if (blocked[static_cast<std::size_t>(i)] == 0) {
                continue;
            }
            GameObject* rock = world.CreateGameObject("Rock");
            rock->SetLayer(kObstacleLayer);
            // Raised by half the box's height of 2, so the rock stands on y = 0. Its 0.9 width
            // leaves 0.05 free on each side of the cell, so it does not reach into the neighbours.
            rock->transform()->SetPosition(Cell(i % kSize, i / kSize) + Vector3{0.0f, 1.0f, 0.0f});
            rock->AddComponent<BoxCollider>()->SetSize({0.9f, 2.0f, 0.9f});
        }
        system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
        // Left unscanned, unlike MappedGrid: each benchmark decides whether the first scan is
        // timed.
        system->AddGridGraph(Settings());
    }
    World world;
    // Declared after world, so it is built on a live world, before the constructor body adds
    // colliders, and is destroyed first.
    PhysicsWorld physics{world};
    NavigationSystem* system;
};

void BM_PathAcrossTheGrid(benchmark::State& state) {
    MappedGrid grid;
    const Vector3 from = Cell(0, 0);
    const Vector3 to = Cell(kSize - 1, kSize - 1);
    for (auto _ : state) {
        NavigationPath path = grid.system->FindPath(from, to);
        benchmark::DoNotOptimize(path);
        // A failed search is no measure of a full crossing, so it marks the run as an error.
        if (!path.found) {
            state.SkipWithError("no path");
        }
    }
}
BENCHMARK(BM_PathAcrossTheGrid)->Unit(benchmark::kMicrosecond);

void BM_PathBetweenNearbyPoints(benchmark::State& state) {
    MappedGrid grid;
    // The ends are 20 cells apart in x and 15 in z, a straight distance of 25 units.
    const Vector3 from = Cell(90, 90);
    const Vector3 to = Cell(110, 105);
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.system->FindPath(from, to));
    }
}
BENCHMARK(BM_PathBetweenNearbyPoints)->Unit(benchmark::kMicrosecond);

void BM_FullScanWithACellMap(benchmark::State& state) {
    // The constructor has already scanned once, so the loop times repeated scans only.
    MappedGrid grid;
    for (auto _ : state) {
        grid.system->Scan();
    }
}
BENCHMARK(BM_FullScanWithACellMap)->Unit(benchmark::kMillisecond);

void BM_FullScanOverColliders(benchmark::State& state) {
    PhysicalGrid grid;
    for (auto _ : state) {
        grid.system->Scan();
    }
}
BENCHMARK(BM_FullScanOverColliders)->Unit(benchmark::kMillisecond);

void BM_LocalUpdateOfEdge8OverColliders(benchmark::State& state) {
    PhysicalGrid grid;
    // The first full scan stays outside the timed loop, which then updates a graph that is already
    // scanned.
    grid.system->Scan();
    const Bounds box(Cell(100, 100), {8.0f, 8.0f, 8.0f});
    for (auto _ : state) {
        grid.system->UpdateGraphs(box);
        grid.system->FlushGraphUpdates();
    }
}
BENCHMARK(BM_LocalUpdateOfEdge8OverColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
