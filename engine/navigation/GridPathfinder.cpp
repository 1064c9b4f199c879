/*
 * Finds a cheapest route between two grid nodes with A* over the eight neighbours and returns the
 * node indexes from start to goal. Prepare readies the per-node records and the open heap, which
 * are members reused between searches, so one GridPathfinder can run only one search at a time.
 * FindNodes expands nodes in order of cost plus Estimate, then reads the route back through the
 * parents.
 */
#include "engine/navigation/GridPathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr int kStraight = 10;
constexpr int kDiagonal = 14;

struct Step {
    int dx;
    int dz;
};
constexpr Step kSteps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The cost over open ground: 3 cells one way and 1 the other give 10 * 3 + 4 * 1 = 34, one
// diagonal and two straight steps. It never exceeds the real cost and obeys the step costs, so a
// closed node already has its lowest cost.
int Estimate(int x, int z, int goalX, int goalZ) {
    const int dx = std::abs(x - goalX);
    const int dz = std::abs(z - goalZ);
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

}  // namespace

void GridPathfinder::Prepare(std::size_t nodeCount) {
    // Records of earlier searches stay in place and count only while their stamp equals stamp_, so
    // a new search need not clear the array.
    if (visits_.size() != nodeCount) {
        visits_.assign(nodeCount, Visit{});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: old stamps could read as current
        std::fill(visits_.begin(), visits_.end(), Visit{});
        stamp_ = 1;
    }
    open_.clear();
}

std::vector<int> GridPathfinder::FindNodes(const GridGraph& graph, int start, int goal) {
    // This also turns away blocked nodes and indexes outside the grid, so the search below is sure
    // to reach the goal.
    if (!graph.IsPathPossible(graph.Node(start), graph.Node(goal))) {
        return {};
    }
    ++searches_;
    Prepare(static_cast<std::size_t>(graph.NodeCount()));
    // The heap's top is the open node expanded first: least total, then least estimate,
    // then lowest index.
    const auto later = [](const Open& a, const Open& b) {
        if (a.total != b.total) {
            return a.total > b.total;
        }
        if (a.estimate != b.estimate) {
            return a.estimate > b.estimate;
        }
        return a.index > b.index;
    };
    const int width = graph.Width();
    const int goalX = goal % width;
    const int goalZ = goal / width;
    visits_[static_cast<std::size_t>(start)] = {0, -1, stamp_, false};
    const int startEstimate = Estimate(start % width, start / width, goalX, goalZ);
    open_.push_back({startEstimate, startEstimate, start});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const Open current = open_.back();
        open_.pop_back();
        Visit& here = visits_[static_cast<std::size_t>(current.index)];
        // A node pushed again at a lower cost leaves its older entry in the heap; that entry
        // surfaces later and is dropped here.
        if (here.closed) {
            continue;
        }
        here.closed = true;
        if (current.index == goal) {
            break;
        }
        const int x = current.index % width;
        const int z = current.index / width;
        for (const Step& step : kSteps) {
            const int nx = x + step.dx;
            const int nz = z + step.dz;
            if (!graph.IsWalkable(nx, nz)) {
                continue;
            }
            const bool diagonal = step.dx != 0 && step.dz != 0;
            if (diagonal &&
                (!graph.IsWalkable(x + step.dx, z) || !graph.IsWalkable(x, z + step.dz))) {
                continue;
            }
            const int next = nz * width + nx;
            const std::int32_t cost = here.cost + (diagonal ? kDiagonal : kStraight);
            Visit& there = visits_[static_cast<std::size_t>(next)];
            if (there.stamp == stamp_ && (there.closed || cost >= there.cost)) {
                continue;
            }
            there = {cost, current.index, stamp_, false};
            const int estimate = Estimate(nx, nz, goalX, goalZ);
            open_.push_back({cost + estimate, estimate, next});
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    std::vector<int> nodes;
    // Parents lead from the goal back to the start, whose parent is -1. When start and goal are
    // the same walkable node, the result is that one node.
    for (int index = goal; index != -1; index = visits_[static_cast<std::size_t>(index)].parent) {
        nodes.push_back(index);
    }
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

}  // namespace engine
