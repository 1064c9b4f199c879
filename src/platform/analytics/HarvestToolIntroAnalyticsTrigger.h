#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IAnalyticsService;
class IHarvestToolUpgrade;
class ISceneService;

// On the camp: reports the camp upgrade started with the tool at level 2 and the tool reaching
// level 3 as introduction steps, until a scene change starts.
class HarvestToolIntroAnalyticsTrigger final : public engine::Component,
                                               public engine::IInjectable {
public:
    static constexpr int kUpgradeClickedAtLevel = 2;
    static constexpr int kClaimedLevel = 3;

    static void Describe(engine::Schema<HarvestToolIntroAnalyticsTrigger>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IHarvestToolUpgrade& harvestToolUpgrade,
                   IAnalyticsService& analyticsService);

private:
    void OnUpgradeStarted();
    void OnToolLevelUpdated();
    void Unsubscribe();

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription upgradeStarted_;
    engine::ScopedSubscription toolLevelUpdated_;
};

}  // namespace game
