#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Ref.h"
#include "world/INavigationService.h"

namespace game {

class ISceneService;

// Serialises the grid rescans of the current scene's path-finding system: a local box runs at
// once only when no scan runs and nothing waits, else it waits its turn, one per fixed step;
// whole rescans collapse into the one already waiting. Boxes still waiting when the scene
// changes belong to the old scene's objects and are dropped.
class AstarService final : public INavigationService, public engine::IFixedTickable {
public:
    static constexpr float kQueuedRescanSize = 8.0F;

    using Deps = engine::Deps<ISceneService>;
    using Contracts = engine::Contracts<INavigationService, engine::IFixedTickable>;

    explicit AstarService(ISceneService& sceneService);

    void RequestLocalRescan(engine::Vector3 position, float sizeMultiplier) override;
    engine::Task<void> GlobalRescan() override;
    void SetGraphBounds(const engine::Bounds& bounds) override;
    engine::NavigationSystem* AstarPath() const override { return astarPath_.Get(); }
    void SetAstarPath(engine::NavigationSystem* astarPath) override { astarPath_ = astarPath; }
    void FixedTick() override;

    std::size_t QueuedRescans() const { return localRescanQueue_.size(); }

private:
    bool Scanning() const;
    void RescanLocally(engine::Vector3 position, float size);
    engine::Task<void> RunGlobalRescan();

    engine::Ref<engine::NavigationSystem> astarPath_;
    std::deque<engine::Vector3> localRescanQueue_;
    bool isGlobalRescanRequested_ = false;
    std::int64_t lastImmediateRescanFrame_ = -1;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
