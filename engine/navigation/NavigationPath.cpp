/*
 * Turns a cell-by-cell path into one to walk along, in two passes. Straightened first removes
 * needless points using the grid's clear-line test, then SmoothPath adds evenly spaced ones on the
 * segments that remain.
 */
#include "engine/navigation/NavigationPath.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/GridGraph.h"

namespace engine {

namespace {

// Bounds the points one segment is split into, whatever the maximum length asked.
constexpr int kMaxPartsPerSegment = 1024;

// Greedy: from each kept point it reaches ahead one point at a time and stops at the first blocked
// line. Both ends of the path survive.
std::vector<Vector3> Straightened(const GridGraph& graph, const std::vector<Vector3>& points) {
    if (points.size() < 3) {
        return points;
    }
    std::vector<Vector3> kept{points.front()};
    std::size_t from = 0;
    while (from + 1 < points.size()) {
        // The next point is always kept: neighbouring path points are neighbouring cells.
        std::size_t to = from + 1;
        while (to + 1 < points.size() &&
               graph.IsClearLine(graph.ToGrid(points[from]), graph.ToGrid(points[to + 1]))) {
            ++to;
        }
        kept.push_back(points[to]);
        from = to;
    }
    return kept;
}

}  // namespace

std::vector<Vector3> SmoothPath(const GridGraph& graph, const std::vector<Vector3>& points,
                                float maxSegmentLength) {
    std::vector<Vector3> straight = Straightened(graph, points);
    // Negated so that a NaN maximum also returns the unsplit path.
    if (!(maxSegmentLength > 0.0f) || straight.size() < 2) {
        return straight;
    }
    std::vector<Vector3> split{straight.front()};
    for (std::size_t i = 1; i < straight.size(); ++i) {
        const Vector3 from = straight[i - 1];
        const Vector3 to = straight[i];
        const float length = Vector3::Distance(from, to);
        const float wanted = std::ceil(length / maxSegmentLength);
        // A length of 5 with a maximum of 2 gives ceil(2.5) = 3 parts: points at 1/3 and 2/3, then
        // the end. The bound is tested before the cast because converting a float too large for
        // int is undefined.
        const int parts = wanted >= kMaxPartsPerSegment ? kMaxPartsPerSegment
                                                        : std::max(1, static_cast<int>(wanted));
        for (int part = 1; part < parts; ++part) {
            split.push_back(Vector3::LerpUnclamped(from, to, static_cast<float>(part) / parts));
        }
        split.push_back(to);
    }
    return split;
}

}  // namespace engine
