#pragma once

#include <cstddef>
#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/WatchedResources.h"

namespace game {

class ICameraPans;

// A place revealed once its resources are gone.
struct DestructedResourcesPanSetup {
    engine::Ref<engine::GameObject> panTarget;
    WatchedResourceList resources;

    static void Describe(engine::Schema<DestructedResourcesPanSetup>& s);
};

// When a death clears a setup's resources, the camera pans on to the nearest place still
// waiting to be cleared (when it is farther than minDistanceToPan), showing the player where to
// go next. A setup cleared before the first frame never pans.
class PanCameraOnResourcesDestroyed final : public engine::Component, public engine::IInjectable {
public:
    float minDistanceToPan = 0.0F;
    std::vector<DestructedResourcesPanSetup> panSetups;
    engine::AssetRef<CameraFollowTargetConfig> followTargetConfig;

    static void Describe(engine::Schema<PanCameraOnResourcesDestroyed>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICameraPans& cinematicsService);

    const std::vector<DestructedResourcesPanSetup>& PanSetups() const { return panSetups; }

protected:
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void Start() override;

private:
    bool Processed(std::size_t setup) const;
    void OnResourceDeath();
    void PanOnFrom(std::size_t cleared);

    ICameraPans* cinematicsService_ = nullptr;
    std::vector<std::size_t> processedPanSetups_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
