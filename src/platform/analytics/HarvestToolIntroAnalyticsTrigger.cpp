/*
 * Reports two introduction steps by watching the camp's upgrade event and the tool's level event.
 * Both events can fire at other levels too, so each handler asks the tool for its current level
 * and reports only on an exact match. Construct makes the subscriptions, and the start of a scene
 * change releases them.
 */
#include "platform/analytics/HarvestToolIntroAnalyticsTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/CampBehaviour.h"
#include "platform/analytics/IntroductionSteps.h"

namespace game {

void HarvestToolIntroAnalyticsTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &HarvestToolIntroAnalyticsTrigger::Construct);
}

void HarvestToolIntroAnalyticsTrigger::Construct(ISceneService& sceneService,
                                                 IHarvestToolUpgrade& harvestToolUpgrade,
                                                 IAnalyticsService& analyticsService) {
    // Both pointers are stored before any subscription is made, because the handlers use them
    // without a null check.
    harvestToolUpgrade_ = &harvestToolUpgrade;
    analyticsService_ = &analyticsService;
    auto* camp = gameObject()->GetComponent<CampBehaviour>();
    if (camp == nullptr) {
        engine::log::Error("[HarvestToolIntroAnalyticsTrigger] " + gameObject()->Name() +
                           " has no CampBehaviour; the tool's steps are not reported");
        return;
    }
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    upgradeStarted_ =
        engine::ScopedSubscription(camp->OnUpgradeStarted, [this] { OnUpgradeStarted(); });
    toolLevelUpdated_ = engine::ScopedSubscription(harvestToolUpgrade.OnToolLevelUpdated(),
                                                   [this] { OnToolLevelUpdated(); });
}

// At level 2 this sends step 21; an upgrade started at level 1 or 3 sends nothing.
void HarvestToolIntroAnalyticsTrigger::OnUpgradeStarted() {
    if (harvestToolUpgrade_->GetToolLevel() == kUpgradeClickedAtLevel) {
        analyticsService_->SendIntroductionStep(IntroductionSteps::UPGRADE_TOOL_TO_LVL_3_CLICKED);
    }
}

// Going from 1 to 2 sends nothing and reaching 3 sends step 22. No sent step is remembered here,
// so a further update event at level 3 sends it again.
void HarvestToolIntroAnalyticsTrigger::OnToolLevelUpdated() {
    if (harvestToolUpgrade_->GetToolLevel() == kClaimedLevel) {
        analyticsService_->SendIntroductionStep(IntroductionSteps::TOOL_LVL_3_CLAIMED);
    }
}

// The subscription whose handler is running goes last, after the two it exists to end.
void HarvestToolIntroAnalyticsTrigger::Unsubscribe() {
    upgradeStarted_.Reset();
    toolLevelUpdated_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
