#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class GridGraph;

// A path query's answer: the points to walk through, from the start to the end, or why
// there is none.
struct NavigationPath {
    bool found = false;
    std::vector<Vector3> points;
    std::vector<int> nodes;  // the grid nodes walked, before straightening
    std::string error;
};

// Straightens a path walked cell by cell: a point is dropped while the straight line past
// it crosses only walkable cells. Then segments longer than maxSegmentLength (when above 0)
// are split into equal parts, so a follower gets evenly spaced points.
std::vector<Vector3> SmoothPath(const GridGraph& graph, const std::vector<Vector3>& points,
                                float maxSegmentLength);

}  // namespace engine
