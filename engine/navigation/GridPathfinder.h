#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/GridGraph.h"

namespace engine {

// A* over a grid graph with integer step costs (10 straight, 14 diagonal) and the octile
// distance as its estimate. Ties break in a fixed way (lower estimate, then lower node
// index, neighbours in a fixed order, a parent replaced only by a strictly cheaper route),
// so equal-cost routes always give the same path.
class GridPathfinder {
public:
    // The node indices from start to goal, both included; empty when the goal cannot be
    // reached. Nodes in different connected areas are answered without a search.
    std::vector<int> FindNodes(const GridGraph& graph, int start, int goal);

    // Searches actually run (not those the connected areas answered), for tests.
    int SearchCount() const { return searches_; }

private:
    // What one search knows of a node; `stamp` tells whether it belongs to this search.
    struct Visit {
        std::int32_t cost = 0;
        std::int32_t parent = -1;
        std::uint32_t stamp = 0;
        bool closed = false;
    };
    struct Open {
        std::int32_t total;
        std::int32_t estimate;
        int index;
    };
    void Prepare(std::size_t nodeCount);

    std::vector<Visit> visits_;
    std::vector<Open> open_;  // a binary heap, kept between searches
    std::uint32_t stamp_ = 0;
    int searches_ = 0;
};

}  // namespace engine
