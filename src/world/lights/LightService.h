#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Bounds.h"
#include "foundation/contracts/world/ILightService.h"

namespace game {

class ISceneService;

// The one on/off state of the darkness and the dark areas of the scene. A scene change turns
// the darkness off and forgets the areas, so every scene starts in the light.
class LightService final : public ILightService,
                           public engine::ITickable,
                           public engine::IDisposable {
public:
    using Deps = engine::Deps<ISceneService>;
    using Contracts = engine::Contracts<ILightService, engine::ITickable, engine::IDisposable>;

    explicit LightService(ISceneService& sceneService);
    LightService(const LightService&) = delete;
    LightService& operator=(const LightService&) = delete;

    bool IsActive() const override { return isActive_; }
    void TurnOn(bool value) override;
    engine::Event<bool>& OnToggle() override { return onToggle_; }
    void RegisterArea(const engine::Bounds& bounds) override;
    void RemoveArea(const engine::Bounds& bounds) override;
    // Its frame moves the light cutouts it hands out; none are handed out yet.
    void Tick() override {}
    void Dispose() override { sceneChangeStarted_.Reset(); }

    // In registration order.
    const std::vector<engine::Bounds>& Areas() const { return areas_; }

private:
    void HandleSceneChangeStarted();

    bool isActive_ = false;
    std::vector<engine::Bounds> areas_;
    engine::Event<bool> onToggle_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
