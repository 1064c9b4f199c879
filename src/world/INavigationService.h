#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class NavigationSystem;
}  // namespace engine

namespace game {

// The only way to rescan the scene's path-finding grid: local boxes one at a time, whole
// rescans merged into one, and the grid fitted to a generated level.
class INavigationService {
public:
    virtual ~INavigationService() = default;
    // Rescans a cube of edge `sizeMultiplier` around the position, at once when nothing runs or
    // waits; otherwise queued, and a queued box has edge 8.
    virtual void RequestLocalRescan(engine::Vector3 position, float sizeMultiplier) = 0;
    // Scans every graph once none is scanning; a call while one waits completes at once.
    virtual engine::Task<void> GlobalRescan() = 0;
    // Fits the first grid to the box (two nodes per whole unit at node size 0.5) and rescans.
    virtual void SetGraphBounds(const engine::Bounds& bounds) = 0;
    // The current scene's path-finding system, or null.
    virtual engine::NavigationSystem* AstarPath() const = 0;
    virtual void SetAstarPath(engine::NavigationSystem* astarPath) = 0;
};

}  // namespace game
