/*
 * Runs local and whole rescans of the path-finding grid without letting them pile up. A local
 * request either runs inside the call or joins a first-in, first-out queue that FixedTick works
 * off. A whole rescan waits in a coroutine until the system given to SetAstarPath is idle and has
 * a graph, then scans graph by graph. SetGraphBounds resizes the first graph and ends by asking
 * for a whole rescan.
 */
#include "world/navigation/AstarService.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

// The subscription is the last member declared, so it is made after the queue its handler clears
// and released before it.
AstarService::AstarService(ISceneService& sceneService)
    : sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] {
          if (!localRescanQueue_.empty()) {
              engine::log::Info("Dropped " + std::to_string(localRescanQueue_.size()) +
                                " queued local rescans at the scene change");
              localRescanQueue_.clear();
          }
      }) {}

bool AstarService::Scanning() const {
    const engine::NavigationSystem* system = astarPath_.Get();
    return system != nullptr && system->IsScanning();
}

// Our graph updates finish within the call, so "a rescan is running" also covers one that ran
// at once earlier in this frame: later requests of the frame wait for the fixed steps.
void AstarService::RequestLocalRescan(engine::Vector3 position, float sizeMultiplier) {
    // A non-empty queue also sends new requests to its back, so none overtakes an older one. Of
    // three requests in an otherwise idle frame, the first runs and the other two wait.
    if (Scanning() || !localRescanQueue_.empty() ||
        lastImmediateRescanFrame_ == engine::Time::FrameCount()) {
        localRescanQueue_.push_back(position);
        return;
    }
    lastImmediateRescanFrame_ = engine::Time::FrameCount();
    RescanLocally(position, sizeMultiplier);
}

void AstarService::FixedTick() {
    if (localRescanQueue_.empty() || Scanning()) {
        return;
    }
    // Copied before the pop, which destroys the front element.
    const engine::Vector3 position = localRescanQueue_.front();
    localRescanQueue_.pop_front();
    RescanLocally(position, kQueuedRescanSize);
}

void AstarService::RescanLocally(engine::Vector3 position, float size) {
    engine::NavigationSystem* active = engine::NavigationSystem::Active();
    if (active == nullptr) {
        engine::log::Warning("No path-finding system is active; a local rescan was ignored");
        return;
    }
    active->UpdateGraphs(engine::Bounds(position, engine::Vector3(size, size, size)));
    active->FlushGraphUpdates();
}

// While a request is pending, further calls get an already finished task, so awaiting that one
// does not wait for the scan.
engine::Task<void> AstarService::GlobalRescan() {
    if (isGlobalRescanRequested_) {
        return engine::CompletedTask();
    }
    isGlobalRescanRequested_ = true;
    return RunGlobalRescan();
}

engine::Task<void> AstarService::RunGlobalRescan() {
    co_await engine::WaitUntil([this] {
        const engine::NavigationSystem* system = astarPath_.Get();
        return system != nullptr && !system->IsScanning() && system->HasGraph();
    });
    if (engine::NavigationSystem* system = astarPath_.Get()) {
        for (std::size_t index = 0; index < system->GraphCount(); ++index) {
            system->ScanGraph(index);
        }
        system->FlushGraphUpdates();
    }
    isGlobalRescanRequested_ = false;
}

void AstarService::SetGraphBounds(const engine::Bounds& bounds) {
    engine::NavigationSystem* system = astarPath_.Get();
    engine::GridGraph* grid = system != nullptr ? system->GraphAt(0) : nullptr;
    if (grid == nullptr) {
        engine::log::Error("AstarPath has no active graph");
        return;
    }
    const float nodeSize = grid->NodeSize();
    grid->Relocate(bounds.Center(), grid->RotationEuler(), nodeSize);
    const engine::Vector3 size = bounds.Size();
    // The size is cut to whole units before doubling: 10.7 by 7.9 gives 20 by 14 nodes, and an
    // axis under 1 gives 0.
    grid->SetDimensions(2 * static_cast<int>(std::trunc(size.x)),
                        2 * static_cast<int>(std::trunc(size.z)), nodeSize);
    GlobalRescan().Forget();
}

}  // namespace game
