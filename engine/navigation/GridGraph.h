#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/GridGraphSettings.h"
#include "engine/navigation/WalkabilityProbe.h"

namespace engine {

class GridGraph;

// One node of a grid: its cell (x across the width, z across the depth), its index
// z * width + x and where it lies.
struct GridNode {
    const GridGraph* graph = nullptr;
    int x = 0;
    int z = 0;
    int index = 0;
    Vector3 position;
    bool walkable = false;
};

// A flat grid of square nodes, walkable unless the probe finds something in a node's volume.
// Neighbours are the 8 around a node; a diagonal step is allowed only when both cells it
// passes are walkable, so corners are never cut. Walkable nodes are labelled by connected
// area, kept current by every scan and local update, so "is a path possible" needs no search.
class GridGraph {
public:
    // Settings that fail GridSettingsProblem are refused (logged with `name`) and leave an
    // empty 0 x 0 grid.
    GridGraph(std::string name, const GridGraphSettings& settings);

    const std::string& Name() const { return name_; }
    const GridGraphSettings& Settings() const { return settings_; }
    int Width() const { return settings_.width; }
    int Depth() const { return settings_.depth; }
    float NodeSize() const { return settings_.nodeSize; }
    Vector3 Center() const { return settings_.center; }
    Vector3 RotationEuler() const { return settings_.rotation; }
    int NodeCount() const { return Width() * Depth(); }

    // Move and turn the grid, or change its node size or its size in nodes. Bad values are
    // refused with a logged error and change nothing. Either leaves every node walkable
    // until the next scan.
    bool Relocate(const Vector3& center, const Vector3& rotationEuler, float nodeSize);
    bool SetDimensions(int width, int depth, float nodeSize);
    bool SetObstacles(std::uint32_t obstacleLayers, float agentHeight, float clearance);

    // Asks the probe about every node that something near it may block.
    void Scan(const IWalkabilityProbe& probe);
    // Asks again about the nodes whose volume reaches into the box (those something near may
    // block); false when none does.
    bool UpdateArea(const Bounds& area, const IWalkabilityProbe& probe);

    // False outside the grid.
    bool IsWalkable(int x, int z) const {
        return x >= 0 && z >= 0 && x < Width() && z < Depth() &&
               walkable_[static_cast<std::size_t>(z * Width() + x)] != 0;
    }
    bool IsWalkable(int index) const {
        return index >= 0 && index < NodeCount() && walkable_[static_cast<std::size_t>(index)] != 0;
    }
    // The connected area of a walkable node (above 0), 0 for a blocked one or outside.
    std::uint32_t AreaOf(int index) const {
        return index >= 0 && index < NodeCount() ? area_[static_cast<std::size_t>(index)] : 0;
    }
    // A cell outside the grid gives a node that is not walkable.
    GridNode Node(int x, int z) const;
    GridNode Node(int index) const;
    Vector3 NodePosition(int x, int z) const;
    CellVolume VolumeOf(int x, int z) const;

    // The point in cell units: (0, 0) is the grid's outer corner, node (x, z) spans
    // [x, x + 1) x [z, z + 1).
    Vector2 ToGrid(const Vector3& point) const;
    Vector3 FromGrid(const Vector2& cellPoint, float height) const;
    // The cell holding the point, or none outside the grid.
    std::optional<GridNode> NodeContaining(const Vector3& point) const;
    // The walkable node nearest to the point (closest centre; the lower index on a tie); the
    // point's own cell when walkable. None when no node is walkable.
    std::optional<GridNode> NearestWalkable(const Vector3& point) const;
    // True when both nodes are walkable and joined.
    bool IsPathPossible(const GridNode& from, const GridNode& to) const;
    // True when the straight segment between two points (cell units) crosses only walkable
    // cells, squeezing past no blocked corner.
    bool IsClearLine(const Vector2& from, const Vector2& to) const;

private:
    void Reset();
    bool Apply(const GridGraphSettings& settings, std::string_view action);
    // The nodes of [fromX, toX) x [fromZ, toZ), with what lies near them asked once.
    void ScanTile(const IWalkabilityProbe& probe, int fromX, int fromZ, int toX, int toZ);
    // What the probe finds near the nodes of [fromX, toX) x [fromZ, toZ).
    std::unique_ptr<INearbyObstacles> Near(const IWalkabilityProbe& probe, int fromX, int fromZ,
                                           int toX, int toZ) const;
    // 1 for an open node: one that none of the bounds near it meets, else as the probe finds
    // (asked of each node without `near`).
    std::uint8_t IsOpen(const IWalkabilityProbe& probe, int x, int z,
                        const INearbyObstacles* near) const;
    // The world box that holds the volumes of the nodes of [fromX, toX) x [fromZ, toZ).
    Bounds BlockBox(int fromX, int fromZ, int toX, int toZ) const;
    Bounds Padded(Bounds box) const;
    // Relabels the connected areas holding the seeds; other areas keep their labels.
    void Relabel(const std::vector<int>& seeds);
    void Flood(int start, std::uint32_t label);

    std::string name_;
    GridGraphSettings settings_;
    Quaternion rotation_;
    std::vector<std::uint8_t> walkable_;
    std::vector<std::uint32_t> area_;
    std::uint32_t nextArea_ = 1;
};

}  // namespace engine
