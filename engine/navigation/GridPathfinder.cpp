#include "engine/navigation/GridPathfinder.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

namespace engine {

namespace {

constexpr int kStraight = 10;
constexpr int kDiagonal = 14;

struct Step {
    int dx;
    int dz;
};
constexpr Step kSteps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

int Estimate(int x, int z, int goalX, int goalZ) {
    const int dx = std::abs(x - goalX);
    const int dz = std::abs(z - goalZ);
    return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

struct Open {
    std::int32_t total;
    std::int32_t estimate;
    int index;
    // The queue pops the largest, so "larger" means "expanded later".
    bool operator<(const Open& other) const {
        if (total != other.total) {
            return total > other.total;
        }
        if (estimate != other.estimate) {
            return estimate > other.estimate;
        }
        return index > other.index;
    }
};

}  // namespace

void GridPathfinder::Prepare(std::size_t nodeCount) {
    if (cost_.size() != nodeCount) {
        cost_.assign(nodeCount, 0);
        parent_.assign(nodeCount, -1);
        visited_.assign(nodeCount, 0);
        closed_.assign(nodeCount, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: old stamps could read as current
        std::fill(visited_.begin(), visited_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        stamp_ = 1;
    }
}

std::vector<int> GridPathfinder::FindNodes(const GridGraph& graph, int start, int goal) {
    if (!graph.IsPathPossible(graph.Node(start), graph.Node(goal))) {
        return {};
    }
    ++searches_;
    Prepare(static_cast<std::size_t>(graph.NodeCount()));
    const int width = graph.Width();
    const int goalX = goal % width;
    const int goalZ = goal / width;
    std::priority_queue<Open> open;
    const auto at = [](int index) { return static_cast<std::size_t>(index); };
    cost_[at(start)] = 0;
    parent_[at(start)] = -1;
    visited_[at(start)] = stamp_;
    open.push({Estimate(start % width, start / width, goalX, goalZ),
               Estimate(start % width, start / width, goalX, goalZ), start});
    while (!open.empty()) {
        const Open current = open.top();
        open.pop();
        if (closed_[at(current.index)] == stamp_) {
            continue;
        }
        closed_[at(current.index)] = stamp_;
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
            const std::int32_t cost = cost_[at(current.index)] + (diagonal ? kDiagonal : kStraight);
            if (visited_[at(next)] == stamp_ && cost >= cost_[at(next)]) {
                continue;
            }
            visited_[at(next)] = stamp_;
            cost_[at(next)] = cost;
            parent_[at(next)] = current.index;
            const int estimate = Estimate(nx, nz, goalX, goalZ);
            open.push({cost + estimate, estimate, next});
        }
    }
    std::vector<int> nodes;
    for (int index = goal; index != -1; index = parent_[at(index)]) {
        nodes.push_back(index);
    }
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

}  // namespace engine
