/*
 * Reports one introduction step when the ResourceBehaviour on the same game object dies. Injection
 * calls Construct, which makes two subscriptions: one for the death, and one that drops both as
 * soon as a scene change starts. Objects torn down by the change are therefore not reported as
 * destroyed gates.
 */
#include "platform/analytics/GatesDestroyedAnalyticsTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/scenes/ISceneService.h"
#include "platform/analytics/IntroductionSteps.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void GatesDestroyedAnalyticsTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &GatesDestroyedAnalyticsTrigger::Construct);
}

void GatesDestroyedAnalyticsTrigger::Construct(ISceneService& sceneService, IHarvestToolUpgrade&,
                                               IAnalyticsService& analyticsService) {
    analyticsService_ = &analyticsService;
    auto* gates = gameObject()->GetComponent<ResourceBehaviour>();
    // Without the behaviour nothing is subscribed, so the component stays idle and the scene
    // carries on after the logged error.
    if (gates == nullptr) {
        engine::log::Error("[GatesDestroyedAnalyticsTrigger] " + gameObject()->Name() +
                           " has no ResourceBehaviour; its destruction is not reported");
        return;
    }
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    gatesDestroyed_ = engine::ScopedSubscription(gates->OnDie(), [this] {
        analyticsService_->SendIntroductionStep(IntroductionSteps::GATES_DESTROYED);
    });
}

// Runs inside sceneChangeStarted_'s own handler, so that subscription is released last, once the
// other one is gone.
void GatesDestroyedAnalyticsTrigger::Unsubscribe() {
    gatesDestroyed_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
