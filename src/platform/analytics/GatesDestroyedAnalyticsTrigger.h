#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IAnalyticsService;
class IHarvestToolUpgrade;
class ISceneService;

// On the tutorial gates: reports their destruction as an introduction step, until a scene
// change starts.
class GatesDestroyedAnalyticsTrigger final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<GatesDestroyedAnalyticsTrigger>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The tool upgrade is not used; the camp's trigger takes the same services.
    void Construct(ISceneService& sceneService, IHarvestToolUpgrade& harvestToolUpgrade,
                   IAnalyticsService& analyticsService);

private:
    void Unsubscribe();

    IAnalyticsService* analyticsService_ = nullptr;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription gatesDestroyed_;
};

}  // namespace game
