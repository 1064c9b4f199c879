/*
 * Keeps a flat, turned grid of walkable flags and connected-area labels in step with what a probe
 * reports. Settings enter through Apply, which checks them, rebuilds the rotation and resets every
 * node to walkable. Scan then tests the whole grid in tiles, while UpdateArea retests just the
 * cells near a box; both finish with Relabel, because path queries read the labels. World points
 * pass through ToGrid and FromGrid, which undo each other on the grid plane.
 */
#include "engine/navigation/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A volume shrinks by this share of a node so colliders that only touch its edge leave it
// walkable.
constexpr float kTouchMargin = 1e-3f;

// Straight steps are enough for labelling: a diagonal step needs both cells beside it walkable, so
// whatever it reaches is also reached by two straight steps.
constexpr int kFourNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A scan asks the probe what lies near a tile of this many nodes a side at once.
constexpr int kScanTile = 16;

// The world box around a turned node volume.
Bounds BoxAround(const CellVolume& volume) {
    // Each turned axis adds its absolute share to the half size: half extents of 1 turned 45
    // degrees about the up axis reach 0.707 + 0.707 = 1.414 along x. Bounds takes the full size,
    // hence the doubling on return.
    Vector3 extents;
    for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        const Vector3 turned = volume.rotation * axis;
        const float half = Vector3::Dot(axis, volume.halfExtents);
        extents += Vector3{std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z)} * half;
    }
    return Bounds(volume.center, extents * 2.0f);
}

}  // namespace

GridGraph::GridGraph(std::string name, const GridGraphSettings& settings) : name_(std::move(name)) {
    settings_.width = 0;
    settings_.depth = 0;
    // A refusal returns before Reset, leaving both arrays empty to match the 0 x 0 size. Relocate
    // and SetObstacles are then refused too, since they keep that size; SetDimensions must give
    // one first.
    Apply(settings, "Grid graph");
}

bool GridGraph::Apply(const GridGraphSettings& settings, std::string_view action) {
    if (const std::string problem = GridSettingsProblem(settings); !problem.empty()) {
        log::Error(std::string(action) + " \"" + name_ + "\" refused: " + problem);
        return false;
    }
    // Nothing is touched until the check has passed, so a refused change leaves settings,
    // rotation, flags and labels as they were.
    settings_ = settings;
    rotation_ = Quaternion::Euler(settings.rotation);
    Reset();
    return true;
}

void GridGraph::Reset() {
    const auto count = static_cast<std::size_t>(NodeCount());
    walkable_.assign(count, 1);
    area_.assign(count, 0);
    std::vector<int> all;
    // With every node open the grid is one area, so a single seed floods it all with label 1; an
    // empty grid has no node to seed.
    if (count > 0) {
        all.push_back(0);
    }
    nextArea_ = 1;
    Relabel(all);
}

bool GridGraph::Relocate(const Vector3& center, const Vector3& rotationEuler, float nodeSize) {
    GridGraphSettings moved = settings_;
    moved.center = center;
    moved.rotation = rotationEuler;
    moved.nodeSize = nodeSize;
    return Apply(moved, "Relocating grid graph");
}

bool GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    GridGraphSettings resized = settings_;
    resized.width = width;
    resized.depth = depth;
    resized.nodeSize = nodeSize;
    return Apply(resized, "Resizing grid graph");
}

bool GridGraph::SetObstacles(std::uint32_t obstacleLayers, float agentHeight, float clearance) {
    GridGraphSettings changed = settings_;
    changed.obstacleLayers = obstacleLayers;
    changed.agentHeight = agentHeight;
    changed.clearance = clearance;
    return Apply(changed, "Changing the obstacles of grid graph");
}

Vector3 GridGraph::FromGrid(const Vector2& cellPoint, float height) const {
    const float size = settings_.nodeSize;
    // Cell units count from the grid's corner, local space from its centre: with 4 nodes of size
    // 2, cell point 3.5 lies at (3.5 - 2) * 2 = 3. Height runs along the grid's own up axis, so it
    // tilts with the rotation.
    const Vector3 local{(cellPoint.x - Width() * 0.5f) * size, height,
                        (cellPoint.y - Depth() * 0.5f) * size};
    return settings_.center + rotation_ * local;
}

Vector2 GridGraph::ToGrid(const Vector3& point) const {
    // The local height is dropped, so a point far above a cell still maps to that cell.
    const Vector3 local = Quaternion::Inverse(rotation_) * (point - settings_.center);
    return {local.x / settings_.nodeSize + Width() * 0.5f,
            local.z / settings_.nodeSize + Depth() * 0.5f};
}

Vector3 GridGraph::NodePosition(int x, int z) const {
    return FromGrid({static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f}, 0.0f);
}

CellVolume GridGraph::VolumeOf(int x, int z) const {
    // With nodeSize 1, agentHeight 2 and no clearance, the half sizes are 0.499 and 0.999 and the
    // centre lies 1 above the plane. The volume then runs from 0.001 to 1.999 and stays off a
    // floor lying in the plane.
    const float margin = kTouchMargin * settings_.nodeSize;
    const float halfWidth = settings_.nodeSize * 0.5f - margin + settings_.clearance;
    const float halfHeight = settings_.agentHeight * 0.5f - margin;
    const Vector3 center = FromGrid({static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f},
                                    settings_.agentHeight * 0.5f);
    return {center, {halfWidth, halfHeight, halfWidth}, rotation_};
}

GridNode GridGraph::Node(int x, int z) const {
    return {this, x, z, z * Width() + x, NodePosition(x, z), IsWalkable(x, z)};
}

GridNode GridGraph::Node(int index) const {
    // Returned before the division below, which would divide by zero on an empty grid. The index
    // is kept as given, so IsPathPossible still turns the node away.
    if (index < 0 || index >= NodeCount()) {
        return {this, -1, -1, index, Vector3::zero, false};
    }
    return Node(index % Width(), index / Width());
}

void GridGraph::Scan(const IWalkabilityProbe& probe) {
    for (int z = 0; z < Depth(); z += kScanTile) {
        for (int x = 0; x < Width(); x += kScanTile) {
            ScanTile(probe, x, z, std::min(x + kScanTile, Width()),
                     std::min(z + kScanTile, Depth()));
        }
    }
    // Every label is rebuilt from here, so numbering can restart at 1. UpdateArea keeps counting
    // instead, as the areas it leaves alone still hold older labels.
    std::fill(area_.begin(), area_.end(), 0u);
    nextArea_ = 1;
    std::vector<int> all(static_cast<std::size_t>(NodeCount()));
    for (int i = 0; i < NodeCount(); ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    Relabel(all);
}

void GridGraph::ScanTile(const IWalkabilityProbe& probe, int fromX, int fromZ, int toX, int toZ) {
    const std::unique_ptr<INearbyObstacles> near = Near(probe, fromX, fromZ, toX, toZ);
    for (int z = fromZ; z < toZ; ++z) {
        for (int x = fromX; x < toX; ++x) {
            walkable_[static_cast<std::size_t>(z * Width() + x)] = IsOpen(probe, x, z, near.get());
        }
    }
}

std::unique_ptr<INearbyObstacles> GridGraph::Near(const IWalkabilityProbe& probe, int fromX,
                                                  int fromZ, int toX, int toZ) const {
    const CellVolume volume = VolumeOf(fromX, fromZ);
    return probe.Near(BlockBox(fromX, fromZ, toX, toZ), volume.halfExtents, volume.rotation,
                      settings_.obstacleLayers);
}

std::uint8_t GridGraph::IsOpen(const IWalkabilityProbe& probe, int x, int z,
                               const INearbyObstacles* near) const {
    const CellVolume volume = VolumeOf(x, z);
    // Without a gathered set the probe is asked node by node. Otherwise the node's box is first
    // compared with the bounds found, and only a node whose box meets one goes on to the test of
    // its turned volume.
    if (near == nullptr) {
        return probe.IsBlocked(volume, settings_.obstacleLayers) ? 0 : 1;
    }
    const Bounds box = Padded(BoxAround(volume));
    const std::vector<Bounds>& found = near->Found();
    if (std::none_of(found.begin(), found.end(),
                     [&](const Bounds& other) { return other.Intersects(box); })) {
        return 1;
    }
    return near->IsBlocked(volume) ? 0 : 1;
}

Bounds GridGraph::BlockBox(int fromX, int fromZ, int toX, int toZ) const {
    // The nodes' volumes are one box moved along the grid, so the four corner nodes' boxes
    // hold every volume between them.
    Bounds box = BoxAround(VolumeOf(fromX, fromZ));
    box.Encapsulate(BoxAround(VolumeOf(toX - 1, fromZ)));
    box.Encapsulate(BoxAround(VolumeOf(fromX, toZ - 1)));
    box.Encapsulate(BoxAround(VolumeOf(toX - 1, toZ - 1)));
    return Padded(box);
}

Bounds GridGraph::Padded(Bounds box) const {
    // Half the touch margin on each side: room for rounding in the probe's own tests, while a
    // floor the volumes stand just above stays outside.
    box.Expand(kTouchMargin * settings_.nodeSize);
    return box;
}

bool GridGraph::UpdateArea(const Bounds& area, const IWalkabilityProbe& probe) {
    if (NodeCount() == 0) {
        return false;
    }
    // The cells whose volume (square plus clearance) can reach the box, by the box's
    // corners in cell units.
    const Vector3 min = area.Min();
    const Vector3 max = area.Max();
    float lowX = std::numeric_limits<float>::infinity();
    float lowZ = lowX;
    float highX = -lowX;
    float highZ = -lowX;
    // All eight corners are mapped because on a turned grid any of them may be the outermost in x
    // or z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                            (corner & 4) ? max.z : min.z};
        const Vector2 cell = ToGrid(point);
        lowX = std::min(lowX, cell.x);
        lowZ = std::min(lowZ, cell.y);
        highX = std::max(highX, cell.x);
        highZ = std::max(highZ, cell.y);
    }
    // The extra half cell may take in a cell too many, but not one too few. With nodeSize 1 and
    // clearance 0.5, a box from 5.2 to 5.8 gives floor(4.2) = 4 to floor(6.8) = 6; node 4's volume
    // does reach almost to 5.5.
    const float reach = settings_.clearance / settings_.nodeSize + 0.5f;
    const int fromX = std::max(0, static_cast<int>(std::floor(lowX - reach)));
    const int fromZ = std::max(0, static_cast<int>(std::floor(lowZ - reach)));
    const int toX = std::min(Width() - 1, static_cast<int>(std::floor(highX + reach)));
    const int toZ = std::min(Depth() - 1, static_cast<int>(std::floor(highZ + reach)));
    if (fromX > toX || fromZ > toZ) {
        return false;
    }
    const std::unique_ptr<INearbyObstacles> near = Near(probe, fromX, fromZ, toX + 1, toZ + 1);
    std::vector<int> seeds;
    for (int z = fromZ; z <= toZ; ++z) {
        for (int x = fromX; x <= toX; ++x) {
            const int index = z * Width() + x;
            const std::uint8_t now = IsOpen(probe, x, z, near.get());
            if (now == walkable_[static_cast<std::size_t>(index)]) {
                continue;
            }
            walkable_[static_cast<std::size_t>(index)] = now;
            // Relabel writes only walkable nodes, so a closed one must lose its label here.
            area_[static_cast<std::size_t>(index)] = 0;
            // An opened node joins what it touches; a closed one may split what it held.
            seeds.push_back(index);
            // Closing the middle node of a 3 x 1 grid seeds nodes 1, 2 and 0: Relabel skips 1 and
            // gives 2 and 0 different labels, so no path joins them. A neighbour that closes later
            // in this loop is skipped there as well.
            for (const auto& step : kFourNeighbours) {
                if (IsWalkable(x + step[0], z + step[1])) {
                    seeds.push_back((z + step[1]) * Width() + x + step[0]);
                }
            }
        }
    }
    Relabel(seeds);
    // True means that some cell was asked again, even if none changed.
    return true;
}

// Floods from each seed with a fresh label, on an explicit stack so that a large area does not
// deepen the call stack. The flood rewrites the whole area, so further seeds in it are skipped and
// duplicates do no harm.
void GridGraph::Relabel(const std::vector<int>& seeds) {
    std::vector<std::uint8_t> done(seeds.empty() ? 0 : area_.size(), 0);
    std::vector<int> stack;
    for (int seed : seeds) {
        if (!IsWalkable(seed) || done[static_cast<std::size_t>(seed)] != 0) {
            continue;
        }
        const std::uint32_t label = nextArea_++;
        stack.push_back(seed);
        done[static_cast<std::size_t>(seed)] = 1;
        while (!stack.empty()) {
            const int index = stack.back();
            stack.pop_back();
            area_[static_cast<std::size_t>(index)] = label;
            const int x = index % Width();
            const int z = index / Width();
            for (const auto& step : kFourNeighbours) {
                const int nx = x + step[0];
                const int nz = z + step[1];
                const int next = nz * Width() + nx;
                if (IsWalkable(nx, nz) && done[static_cast<std::size_t>(next)] == 0) {
                    done[static_cast<std::size_t>(next)] = 1;
                    stack.push_back(next);
                }
            }
        }
    }
}

std::optional<GridNode> GridGraph::NodeContaining(const Vector3& point) const {
    const Vector2 cell = ToGrid(point);
    const int x = static_cast<int>(std::floor(cell.x));
    const int z = static_cast<int>(std::floor(cell.y));
    if (!std::isfinite(cell.x) || !std::isfinite(cell.y) || x < 0 || z < 0 || x >= Width() ||
        z >= Depth()) {
        return std::nullopt;
    }
    return Node(x, z);
}

std::optional<GridNode> GridGraph::NearestWalkable(const Vector3& point) const {
    const Vector2 raw = ToGrid(point);
    if (NodeCount() == 0 || !std::isfinite(raw.x) || !std::isfinite(raw.y)) {
        return std::nullopt;
    }
    // A point off the grid is measured from where it meets the grid.
    const Vector2 cell{std::clamp(raw.x, 0.0f, static_cast<float>(Width())),
                       std::clamp(raw.y, 0.0f, static_cast<float>(Depth()))};
    // A point on the far edge clamps to Width() itself, one past the last cell, hence the min.
    const int cx = std::min(static_cast<int>(std::floor(cell.x)), Width() - 1);
    const int cz = std::min(static_cast<int>(std::floor(cell.y)), Depth() - 1);
    // Rings of growing radius around the point's cell; a node of ring r is at least r - 1
    // cells away, so once the best lies nearer than that no later ring can win.
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    const int maxRing = std::max(Width(), Depth());
    for (int ring = 0; ring <= maxRing; ++ring) {
        // bestDistance is squared, hence the root. A best at distance 0.5 in ring 0 still lets
        // ring 1 run, as 0 is not above 0.5, and ends the search at ring 2.
        if (best >= 0 && static_cast<float>(ring - 1) > std::sqrt(bestDistance)) {
            break;
        }
        for (int z = cz - ring; z <= cz + ring; ++z) {
            const bool edgeRow = z == cz - ring || z == cz + ring;
            // The first and last rows are walked cell by cell; rows between them jump 2 * ring to
            // touch just the two side cells.
            for (int x = cx - ring; x <= cx + ring; x += edgeRow ? 1 : 2 * std::max(ring, 1)) {
                if (!IsWalkable(x, z)) {
                    continue;
                }
                const float dx = static_cast<float>(x) + 0.5f - cell.x;
                const float dz = static_cast<float>(z) + 0.5f - cell.y;
                const float distance = dx * dx + dz * dz;
                const int index = z * Width() + x;
                if (distance < bestDistance || (distance == bestDistance && index < best)) {
                    best = index;
                    bestDistance = distance;
                }
            }
        }
    }
    return best < 0 ? std::nullopt : std::optional<GridNode>(Node(best));
}

bool GridGraph::IsPathPossible(const GridNode& from, const GridNode& to) const {
    // A GridNode is a copy that can outlive a resize, so its index is checked against the present
    // size and the current label is read instead of its walkable flag.
    if (from.graph != this || to.graph != this || from.index < 0 || to.index < 0 ||
        from.index >= NodeCount() || to.index >= NodeCount()) {
        return false;
    }
    const std::uint32_t area = AreaOf(from.index);
    return area != 0 && area == AreaOf(to.index);
}

// Walks the cells the segment crosses. nextX and nextZ hold the share of the segment at which it
// meets the next x or z border, and the smaller one decides the step. From (0.5, 0.5) to (2.5,
// 1.5) they start at 0.25 and 0.5 with three steps to go, visiting (1, 0), (1, 1) and (2, 1).
bool GridGraph::IsClearLine(const Vector2& from, const Vector2& to) const {
    int x = static_cast<int>(std::floor(from.x));
    int z = static_cast<int>(std::floor(from.y));
    const int endX = static_cast<int>(std::floor(to.x));
    const int endZ = static_cast<int>(std::floor(to.y));
    if (!IsWalkable(x, z) || !IsWalkable(endX, endZ)) {
        return false;
    }
    const double dx = static_cast<double>(to.x) - from.x;
    const double dz = static_cast<double>(to.y) - from.y;
    const int stepX = dx > 0 ? 1 : -1;
    const int stepZ = dz > 0 ? 1 : -1;
    const double inf = std::numeric_limits<double>::infinity();
    const double deltaX = dx != 0 ? 1.0 / std::fabs(dx) : inf;
    const double deltaZ = dz != 0 ? 1.0 / std::fabs(dz) : inf;
    double nextX = dx > 0 ? (x + 1 - from.x) * deltaX : dx < 0 ? (from.x - x) * deltaX : inf;
    double nextZ = dz > 0 ? (z + 1 - from.y) * deltaZ : dz < 0 ? (from.y - z) * deltaZ : inf;
    for (int steps = std::abs(endX - x) + std::abs(endZ - z); steps > 0; --steps) {
        if (std::fabs(nextX - nextZ) < 1e-9) {
            // Through a corner: both cells beside it must be open.
            if (!IsWalkable(x + stepX, z) || !IsWalkable(x, z + stepZ)) {
                return false;
            }
            x += stepX;
            z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
            // A corner step crosses two borders at once, so it uses up two of the counted steps.
            --steps;
        } else if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (!IsWalkable(x, z)) {
            return false;
        }
    }
    return x == endX && z == endZ;
}

}  // namespace engine
