/*
 * Scatters points that keep a minimum distance, in two independent ways. PoissonDiscSampling grows
 * outward from points already placed and looks up neighbours in a grid, so a candidate is compared
 * with a few nearby points. PoissonDisk draws over the whole area and compares each candidate with
 * all placed points, which gets slower as the count rises. Bad input makes the first log an error
 * and return nothing, while the second warns and returns what it has placed.
 */
#include "foundation/utils/PoissonSampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

namespace game {

namespace {

// Grids above this many cells are refused: they would take more memory than any layout needs.
constexpr std::int64_t kMaxGridCells = 1 << 24;

// A cell's diagonal equals the radius, so two accepted points do not share a cell and one int per
// cell is enough. Storing positions from 1 lets a zero-filled grid mean empty.
struct BackgroundGrid {
    int columns = 0;
    int rows = 0;
    float cellSize = 0.0f;
    std::vector<int> cells;  // 1-based result position, 0 for empty

    int& At(int column, int row) { return cells[static_cast<std::size_t>(row) * columns + column]; }
    // The cast truncates toward zero, which would put small negative coordinates in column 0;
    // IsValid rejects negatives before asking.
    int Column(float x) const { return static_cast<int>(x / cellSize); }
    int Row(float y) const { return static_cast<int>(y / cellSize); }
};

bool IsValid(engine::Vector2 candidate, engine::Vector2 size, float radius, BackgroundGrid& grid,
             const std::vector<engine::Vector2>& points) {
    // Written as a negated conjunction so that NaN coordinates are rejected too.
    if (!(candidate.x >= 0.0f && candidate.x < size.x && candidate.y >= 0.0f &&
          candidate.y < size.y)) {
        return false;
    }
    const int column = std::min(grid.Column(candidate.x), grid.columns - 1);
    const int row = std::min(grid.Row(candidate.y), grid.rows - 1);
    // Two cells each way are enough: with radius 1 a cell is about 0.707 wide, so a point three
    // columns away is at least two full cells, or 1.414, off.
    for (int x = std::max(0, column - 2); x <= std::min(column + 2, grid.columns - 1); ++x) {
        for (int y = std::max(0, row - 2); y <= std::min(row + 2, grid.rows - 1); ++y) {
            const int index = grid.At(x, y) - 1;
            if (index >= 0 && (candidate - points[index]).SqrMagnitude() < radius * radius) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::vector<engine::Vector2> PoissonDiscSampling::GeneratePoints(float radius,
                                                                 engine::Vector2 sampleRegionSize,
                                                                 int numSamplesBeforeRejection) {
    std::vector<engine::Vector2> points;
    const float w = sampleRegionSize.x;
    const float h = sampleRegionSize.y;
    if (!(radius > 0.0f) || !(w > 0.0f) || !(h > 0.0f) || !std::isfinite(radius) ||
        !std::isfinite(w) || !std::isfinite(h)) {
        engine::log::Error(
            "PoissonDiscSampling: radius and region size must be positive, got radius " +
            std::to_string(radius) + " and region " + std::to_string(w) + " x " +
            std::to_string(h));
        return points;
    }
    BackgroundGrid grid;
    grid.cellSize = radius / 1.4142135f;
    // The counts stay in double until the limit has been tested, so a huge ratio cannot overflow
    // int. Radius 1 in a 10 x 10 region gives 10 / 0.707 = 14.14, hence 15 x 15 = 225 cells.
    const double columns = std::ceil(w / grid.cellSize);
    const double rows = std::ceil(h / grid.cellSize);
    if (columns * rows > static_cast<double>(kMaxGridCells)) {
        engine::log::Error("PoissonDiscSampling: radius " + std::to_string(radius) +
                           " is too small for a region of " + std::to_string(w) + " x " +
                           std::to_string(h));
        return points;
    }
    grid.columns = static_cast<int>(columns);
    grid.rows = static_cast<int>(rows);
    grid.cells.assign(static_cast<std::size_t>(grid.columns) * grid.rows, 0);

    // The centre only seeds the search and is not entered in the grid. The first point must lie at
    // least a radius from it, so radius 10 in a 10 x 10 region yields an empty result: even the
    // corners are only 7.07 away.
    std::vector<engine::Vector2> spawnPoints{sampleRegionSize / 2.0f};
    while (!spawnPoints.empty()) {
        const int spawnIndex = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
        const engine::Vector2 centre = spawnPoints[spawnIndex];
        bool accepted = false;
        for (int i = 0; i < numSamplesBeforeRejection; ++i) {
            const float angle = engine::Random::Value() * engine::Mathf::PI * 2.0f;
            const float distance = engine::Random::Range(radius, 2.0f * radius);
            const engine::Vector2 candidate(centre.x + distance * std::sin(angle),
                                            centre.y + distance * std::cos(angle));
            if (IsValid(candidate, sampleRegionSize, radius, grid, points)) {
                points.push_back(candidate);
                spawnPoints.push_back(candidate);
                // Uses the same clamping as IsValid, or a later lookup could miss the point. The
                // size after push_back is the 1-based position.
                grid.At(std::min(grid.Column(candidate.x), grid.columns - 1),
                        std::min(grid.Row(candidate.y), grid.rows - 1)) =
                    static_cast<int>(points.size());
                accepted = true;
                break;
            }
        }
        // A spawn point is retired only after all its samples fail; one that succeeded stays and
        // may be drawn again.
        if (!accepted) {
            spawnPoints.erase(spawnPoints.begin() + spawnIndex);
        }
    }
    return points;
}

std::vector<engine::Vector2> PoissonDisk::GeneratePoints(int maxCount, float width, float height,
                                                         float minDistance) {
    const auto draw = [&] {
        // Drawn in its own statement because the evaluation order of function arguments is
        // unspecified; x then y keeps a seeded run repeatable.
        const float x = engine::Random::Range(0.0f, width);
        return engine::Vector2(x, engine::Random::Range(0.0f, height));
    };
    std::vector<engine::Vector2> points{draw()};
    // The budget is shared by all points: maxCount 5 allows 5000 draws in total. The product is
    // taken in long long because a large maxCount times 1000 exceeds int.
    const long long attempts = static_cast<long long>(std::max(maxCount, 0)) * kAttemptsPerPoint;
    for (long long attempt = 0; attempt < attempts && static_cast<int>(points.size()) < maxCount;
         ++attempt) {
        const engine::Vector2 candidate = draw();
        const bool farEnough = std::all_of(points.begin(), points.end(), [&](engine::Vector2 p) {
            return engine::Vector2::Distance(candidate, p) >= minDistance;
        });
        if (farEnough) {
            points.push_back(candidate);
        }
    }
    if (static_cast<int>(points.size()) < maxCount) {
        engine::log::Warning("PoissonDisk: placed " + std::to_string(points.size()) + " of " +
                             std::to_string(maxCount) + " points at distance " +
                             std::to_string(minDistance));
    }
    return points;
}

}  // namespace game
