/*
 * Keeps the grid graphs and turns two world positions into a path over one of them. Waking builds
 * the grids and makes this the active system but asks no probe; scans and queued area updates read
 * walkability, through whatever Probe() returns at that moment. The fixed step empties the update
 * queue unless an async scan is waiting. A path query picks the nearest nodes, checks that they
 * connect, runs the one pathfinder kept here and hands the points to SmoothPath.
 */
#include "engine/navigation/NavigationSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/PhysicsWalkabilityProbe.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace {

Ref<NavigationSystem>& ActiveSystem() {
    static Ref<NavigationSystem> active;
    return active;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Describe(Schema<NavigationSystem>& s) {
    s.Field("graphs", &NavigationSystem::graphs);
    s.Field("maxSegmentLength", &NavigationSystem::maxSegmentLength);
}

NavigationSystem* NavigationSystem::Active() {
    return ActiveSystem().Get();
}

void NavigationSystem::Awake() {
    for (const GridGraphSettings& settings : graphs) {
        AddGridGraph(settings);
    }
    ActiveSystem() = Ref<NavigationSystem>(this);
    // The callback captures this, so the subscription is held as a member and OnDestroy resets it.
    sceneChanged_ = ScopedSubscription(GetWorld().ActiveSceneChanged, [this](Scene*, Scene*) {
        DropUpdates("the active scene changed");
    });
}

// Cancelling alive_ ends any ScanAsync still waiting for its next frame, so it does not resume on
// a destroyed system.
void NavigationSystem::OnDestroy() {
    DropUpdates("the navigation system was destroyed");
    sceneChanged_.Reset();
    alive_.Cancel();
}

void NavigationSystem::SetWalkabilityProbe(std::shared_ptr<const IWalkabilityProbe> probe) {
    probe_ = std::move(probe);
}

// A refused grid takes no index, so GraphAt() can differ from the positions in graphs: with three
// settings and the second refused, GraphAt(1) is the grid of the third.
GridGraph* NavigationSystem::AddGridGraph(const GridGraphSettings& settings) {
    if (const std::string problem = GridSettingsProblem(settings); !problem.empty()) {
        log::Error("Grid graph " + std::to_string(grids_.size()) + " of \"" + Name() +
                   "\" refused: " + problem);
        return nullptr;
    }
    grids_.push_back(
        std::make_unique<GridGraph>(Name() + " grid " + std::to_string(grids_.size()), settings));
    return grids_.back().get();
}

GridGraph* NavigationSystem::GraphAt(std::size_t index) const {
    return index < grids_.size() ? grids_[index].get() : nullptr;
}

// The physics probe is made anew on each call and not stored, so the world's physics is looked up
// each time and a probe given later takes over at once.
std::shared_ptr<const IWalkabilityProbe> NavigationSystem::Probe() const {
    if (probe_ != nullptr) {
        return probe_;
    }
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    return physics == nullptr ? nullptr : std::make_shared<PhysicsWalkabilityProbe>(*physics);
}

// The shared gate of scans and updates. The missing graph is tested first, so a system with
// neither graph nor probe logs just the warning.
bool NavigationSystem::CanRescan(std::string_view what) const {
    if (!HasGraph()) {
        log::Warning(std::string(what) + " on \"" + Name() + "\" ignored: it has no graph");
        return false;
    }
    if (Probe() == nullptr) {
        log::Error(std::string(what) + " on \"" + Name() +
                   "\" refused: it has no walkability probe and its world no physics");
        return false;
    }
    return true;
}

bool NavigationSystem::Scan() {
    if (!CanRescan("A scan")) {
        return false;
    }
    // Fetched once, so that every grid is scanned with the same probe.
    const std::shared_ptr<const IWalkabilityProbe> probe = Probe();
    for (const auto& grid : grids_) {
        grid->Scan(*probe);
    }
    return true;
}

bool NavigationSystem::ScanGraph(std::size_t index) {
    if (!CanRescan("A graph scan")) {
        return false;
    }
    if (index >= grids_.size()) {
        log::Error("A scan of graph " + std::to_string(index) + " on \"" + Name() +
                   "\" refused: it has " + std::to_string(grids_.size()) + " graph(s)");
        return false;
    }
    grids_[index]->Scan(*Probe());
    return true;
}

Task<void> NavigationSystem::ScanAsync() {
    if (!CanRescan("A scan")) {
        co_return;
    }
    // A counter and not a flag: with two async scans waiting, IsScanning() stays true until both
    // have resumed. It drops before Scan() runs, so the scan itself does not count as waiting.
    ++scansWaiting_;
    // Cancelled (the task with it) when the system goes first.
    co_await NextFrame(alive_.Token());
    --scansWaiting_;
    Scan();
}

void NavigationSystem::UpdateGraphs(const Bounds& area) {
    if (!Finite(area.Center()) || !Finite(area.Extents())) {
        log::Error("A graph update of \"" + Name() + "\" with a non-finite box is refused");
        return;
    }
    // Boxes are accepted during a waiting scan too; they stay queued until FixedUpdate or a flush
    // applies them.
    if (CanRescan("A graph update")) {
        pendingUpdates_.push_back(area);
    }
}

// Unlike FixedUpdate, this does not wait for an async scan.
void NavigationSystem::FlushGraphUpdates() {
    ApplyUpdates();
}

void NavigationSystem::FixedUpdate() {
    if (!IsScanning()) {
        ApplyUpdates();
    }
}

void NavigationSystem::ApplyUpdates() {
    const std::shared_ptr<const IWalkabilityProbe> probe = Probe();
    // Without a probe the queue is left as it is, to be tried again at a later step.
    if (pendingUpdates_.empty() || probe == nullptr) {
        return;
    }
    // The queue is taken over before the work starts, so a box queued meanwhile waits for the next
    // round. The clear() matters because a moved-from vector has no guaranteed content.
    const std::vector<Bounds> updates = std::move(pendingUpdates_);
    pendingUpdates_.clear();
    for (const Bounds& area : updates) {
        for (const auto& grid : grids_) {
            grid->UpdateArea(area, *probe);
        }
    }
}

void NavigationSystem::DropUpdates(std::string_view why) {
    if (!pendingUpdates_.empty()) {
        log::Info(std::to_string(pendingUpdates_.size()) + " queued graph update(s) of \"" +
                  Name() + "\" dropped: " + std::string(why));
        pendingUpdates_.clear();
    }
}

std::optional<GridNode> NavigationSystem::NearestNode(const Vector3& point) const {
    std::optional<GridNode> best;
    float bestDistance = 0.0f;
    for (const auto& grid : grids_) {
        const std::optional<GridNode> node = grid->NearestWalkable(point);
        if (!node) {
            continue;
        }
        // Squared distances order the same as real ones and need no square root.
        const float distance = (node->position - point).SqrMagnitude();
        if (!best || distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

bool NavigationSystem::IsPathPossible(const GridNode& from, const GridNode& to) const {
    return from.graph != nullptr && from.graph->IsPathPossible(from, to);
}

NavigationPath NavigationSystem::FindPath(const Vector3& start, const Vector3& end) {
    NavigationPath path;
    if (!Finite(start) || !Finite(end)) {
        path.error = "a path with a non-finite start or end";
        return path;
    }
    const std::optional<GridNode> from = NearestNode(start);
    if (!from) {
        // Tells a system without grids from one whose grids have no walkable node to offer.
        path.error = HasGraph() ? "no walkable node" : "no graph";
        return path;
    }
    const GridGraph& grid = *from->graph;
    // The end is sought on the start's grid alone, even if another grid has a nearer node, since a
    // search runs within one graph.
    const std::optional<GridNode> to = grid.NearestWalkable(end);
    if (!to || !grid.IsPathPossible(*from, *to)) {
        path.error = "no path";
        return path;
    }
    path.nodes = pathfinder_.FindNodes(grid, from->index, to->index);
    std::vector<Vector3> points;
    // One spare place for the end point that is added when start and end share a node.
    points.reserve(path.nodes.size() + 1);
    for (int index : path.nodes) {
        points.push_back(grid.Node(index).position);
    }
    const std::optional<GridNode> startCell = grid.NodeContaining(start);
    // The exact start replaces the node's position only if its own cell is the chosen node;
    // otherwise the path begins at that node.
    if (startCell && startCell->index == from->index) {
        points.front() = start;
    }
    const std::optional<GridNode> endCell = grid.NodeContaining(end);
    if (endCell && endCell->index == to->index) {
        // With a single node, front and back are the same point, so writing the end there would
        // lose the start. Appending gives two points, start and end, for a move within one cell.
        if (points.size() == 1) {
            points.push_back(end);
        } else {
            points.back() = end;
        }
    }
    path.points = SmoothPath(grid, points, maxSegmentLength);
    path.found = true;
    return path;
}

// Runs the whole query in place. The path is a local, so a callback that wants to keep it must
// copy it.
void NavigationSystem::FindPath(const Vector3& start, const Vector3& end,
                                const std::function<void(const NavigationPath&)>& onDone) {
    const NavigationPath path = FindPath(start, end);
    if (onDone) {
        onDone(path);
    }
}

}  // namespace engine
