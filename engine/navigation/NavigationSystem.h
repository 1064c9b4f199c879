#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/GridPathfinder.h"
#include "engine/navigation/NavigationPath.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

// A scene's path-finding system: its grid graphs, their scans and path queries. The one
// woken last is the active instance. Walkability comes from the probe it is given, else from
// the colliders of its world's physics.
//
// Scans: Scan() asks the probe about every node of every graph at once; ScanAsync() marks the
// system as scanning, does the same on the next frame and then completes. UpdateGraphs(box)
// queues a local update, applied at the next fixed step once no scan runs, or at once by
// FlushGraphUpdates(). Without a graph a rescan or update is ignored with a warning; queued
// updates are dropped when the active scene changes or the system goes.
class NavigationSystem : public Component {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    // Grids made when the component wakes.
    std::vector<GridGraphSettings> graphs;
    // Paths are split into segments no longer than this; 0 leaves them whole.
    float maxSegmentLength = 0.0f;

    // The active system, or null.
    static NavigationSystem* Active();

    // Replaces the physics colliders as the source of walkability (tests, tools).
    void SetWalkabilityProbe(std::shared_ptr<const IWalkabilityProbe> probe);

    // Null (logged) when the settings are refused.
    GridGraph* AddGridGraph(const GridGraphSettings& settings);
    std::size_t GraphCount() const { return grids_.size(); }
    GridGraph* GraphAt(std::size_t index) const;
    bool HasGraph() const { return !grids_.empty(); }

    bool IsScanning() const { return scansWaiting_ > 0; }
    // False when ignored (no graph: warning; no probe: error).
    bool Scan();
    // One graph; an index out of range is refused with a logged error.
    bool ScanGraph(std::size_t index);
    Task<void> ScanAsync();
    void UpdateGraphs(const Bounds& area);
    void FlushGraphUpdates();
    std::size_t PendingUpdateCount() const { return pendingUpdates_.size(); }

    // Over every graph: the nearest walkable node (the earlier graph on a tie).
    std::optional<GridNode> NearestNode(const Vector3& point) const;
    bool IsPathPossible(const GridNode& from, const GridNode& to) const;
    // From the node nearest the start to the node nearest the end, on the start's graph. The
    // exact start and end are kept when they lie on their nodes' cells; a start or end inside
    // an obstacle is moved to its nearest walkable node.
    NavigationPath FindPath(const Vector3& start, const Vector3& end);
    // The same, handed to the callback before this returns.
    void FindPath(const Vector3& start, const Vector3& end,
                  const std::function<void(const NavigationPath&)>& onDone);
    const GridPathfinder& Pathfinder() const { return pathfinder_; }

    static void Describe(Schema<NavigationSystem>& s);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The given probe, else one over the world's physics; null when there is neither.
    std::shared_ptr<const IWalkabilityProbe> Probe() const;
    bool CanRescan(std::string_view what) const;
    void ApplyUpdates();
    void DropUpdates(std::string_view why);

    std::vector<std::unique_ptr<GridGraph>> grids_;
    std::shared_ptr<const IWalkabilityProbe> probe_;
    GridPathfinder pathfinder_;
    std::vector<Bounds> pendingUpdates_;
    int scansWaiting_ = 0;
    CancellationTokenSource alive_;
    ScopedSubscription sceneChanged_;
};

}  // namespace engine
