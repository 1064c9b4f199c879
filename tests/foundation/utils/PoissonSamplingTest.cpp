/*
 * Checks two point generators that scatter points over a rectangle with a minimum distance between
 * them. Both draw from the engine's random state, which is seeded first so that runs repeat. A
 * shared helper verifies bounds and spacing, while each test adds its own limits on the number of
 * points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/utils/PoissonSampling.h"

namespace game {
namespace {

using engine::Vector2;

// Compares each pair once, since j starts after i. The small tolerance absorbs float rounding in
// the distance, and lists with fewer than two points pass the spacing check trivially.
void ExpectSpread(const std::vector<Vector2>& points, Vector2 size, float spacing) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_GE(points[i].x, 0.0f);
        EXPECT_GE(points[i].y, 0.0f);
        EXPECT_LE(points[i].x, size.x);
        EXPECT_LE(points[i].y, size.y);
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            EXPECT_GE(Vector2::Distance(points[i], points[j]), spacing - 1e-4f);
        }
    }
}

TEST(PoissonDiscSampling, FillsTheRegionAtTheSpacing) {
    struct Case {
        float radius;
        Vector2 size;
        int minimumPoints;
        int maximumPoints;
    };
    // The exact number depends on the draws, so usable sizes get a range. A zero or negative
    // radius, or a region without width, must give no points at all.
    const Case cases[] = {
        {2.0f, {10.0f, 10.0f}, 8, 40}, {1.0f, {30.0f, 5.0f}, 40, 200},
        {5.0f, {4.0f, 4.0f}, 0, 0},  // half diagonal below the radius: all outside
        {0.0f, {10.0f, 10.0f}, 0, 0},  {-1.0f, {10.0f, 10.0f}, 0, 0},
        {1.0f, {0.0f, 10.0f}, 0, 0},
    };
    engine::RandomStateScope scope(12);
    engine::LogCapture log;
    for (const Case& c : cases) {
        const auto points = PoissonDiscSampling::GeneratePoints(c.radius, c.size);
        EXPECT_GE(static_cast<int>(points.size()), c.minimumPoints) << c.radius;
        EXPECT_LE(static_cast<int>(points.size()), c.maximumPoints) << c.radius;
        for (const Vector2& p : points) {
            // The upper edges are excluded here, which is stricter than the helper's own bounds
            // check.
            EXPECT_LT(p.x, c.size.x);
            EXPECT_LT(p.y, c.size.y);
        }
        ExpectSpread(points, c.size, c.radius);
    }
}

TEST(PoissonDisk, PlacesUpToTheCountAndStopsWhenTheAreaIsFull) {
    struct Case {
        int maxCount;
        float width;
        float height;
        float minDistance;
        int expectedCount;
    };
    // One point is placed even when the count is zero or negative, so the result is never empty in
    // these cases.
    const Case cases[] = {
        {0, 100.0f, 100.0f, 10.0f, 1}, {1, 100.0f, 100.0f, 10.0f, 1},
        {5, 300.0f, 200.0f, 40.0f, 5}, {5, 10.0f, 10.0f, 100.0f, 1},  // no room for a second point
        {-3, 10.0f, 10.0f, 1.0f, 1},
    };
    engine::RandomStateScope scope(13);
    for (const Case& c : cases) {
        engine::LogCapture log;
        const auto points =
            PoissonDisk::GeneratePoints(c.maxCount, c.width, c.height, c.minDistance);
        EXPECT_EQ(static_cast<int>(points.size()), c.expectedCount) << c.maxCount;
        ExpectSpread(points, {c.width, c.height}, points.size() > 1 ? c.minDistance : 0.0f);
        // The warning is tied to falling short of the request: 1 of 5 warns, but 1 for a request
        // of 0 does not. The log is captured anew for each case so an earlier warning cannot
        // count.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "PoissonDisk: placed"),
                  c.expectedCount < c.maxCount);
    }
}

}  // namespace
}  // namespace game
