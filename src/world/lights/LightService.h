#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/ILightService.h"

namespace game {

class ISceneService;
class LightCutout;

// The one on/off state of the darkness, the dark areas of the scene and the cutouts handed out
// from the scene's darkness dialog, which it moves each frame. A scene change turns the
// darkness off and forgets areas and cutouts, so every scene starts in the light.
class LightService final : public ILightService,
                           public engine::ITickable,
                           public engine::IDisposable {
public:
    using Deps = engine::Deps<UIManagerProvider, ISceneService>;
    using Contracts = engine::Contracts<ILightService, engine::ITickable, engine::IDisposable>;

    LightService(UIManagerProvider& uiManagerProvider, ISceneService& sceneService);
    LightService(const LightService&) = delete;
    LightService& operator=(const LightService&) = delete;

    bool IsActive() const override { return isActive_; }
    void TurnOn(bool value) override;
    engine::Event<bool>& OnToggle() override { return onToggle_; }
    bool TryAddLight(ILightCutout*& lightCutout) override;
    void RegisterArea(const engine::Bounds& bounds) override;
    void RemoveArea(const engine::Bounds& bounds) override;
    void ShouldBeActive() override;
    // Moves every handed-out cutout whose object is on.
    void Tick() override;
    void Dispose() override { sceneChangeStarted_.Reset(); }

    // In registration order.
    const std::vector<engine::Bounds>& Areas() const { return areas_; }
    // Each handed-out cutout once, in hand-out order.
    const std::vector<engine::Ref<LightCutout>>& Cutouts() const { return cutouts_; }

private:
    void HandleSceneChangeStarted();

    UIManagerProvider& uiManagerProvider_;
    bool isActive_ = false;
    std::vector<engine::Bounds> areas_;
    std::vector<engine::Ref<LightCutout>> cutouts_;
    engine::Event<bool> onToggle_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
