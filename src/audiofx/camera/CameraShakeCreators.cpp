/*
 * Three components send a shake config and their own position to the shake service: one on timers,
 * one on a death, one on a named animation event. The timed one works on a copy of its requests,
 * made at each enabling, so marking entries as fired leaves the configured list intact for the
 * next run. It passes itself as activator with its timed shakes; the other two pass none.
 */
#include "audiofx/camera/CameraShakeCreators.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/AnimationEvents.h"

namespace game {

void CameraShakeRequest::Describe(engine::Schema<CameraShakeRequest>& s) {
    s.Field("delay", &CameraShakeRequest::delay);
    s.Field("config", &CameraShakeRequest::config);
}

void CameraShakeCommandCreator::Describe(engine::Schema<CameraShakeCommandCreator>& s) {
    s.Field("shakeRequests", &CameraShakeCommandCreator::shakeRequests);
}

void CameraShakeCommandCreator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CameraShakeCommandCreator::Construct);
}

void CameraShakeCommandCreator::Construct(IShakeHandlerService& handlerService) {
    handlerService_ = &handlerService;
}

void CameraShakeCommandCreator::ShakeCamera(const CameraShakeConfig* configAsset) {
    if (handlerService_ != nullptr) {
        handlerService_->Shake(configAsset, transform()->Position(), nullptr);
    }
}

void CameraShakeCommandCreator::OnEnable() {
    startTime_ = engine::Time::TimeSinceStart();
    // Equal delays keep their configured order, both the first time and on every re-arm.
    bakedShakes_.clear();
    for (const CameraShakeRequest& request : shakeRequests) {
        bakedShakes_.push_back(request.Clone());
    }
    // Update looks only at the first unfired entry, so the earliest delay has to come first.
    std::stable_sort(
        bakedShakes_.begin(), bakedShakes_.end(),
        [](const CameraShakeRequest& a, const CameraShakeRequest& b) { return a.delay < b.delay; });
    isInitialized_ = true;
}

void CameraShakeCommandCreator::Update() {
    if (handlerService_ == nullptr || !isInitialized_) {
        return;
    }
    // Fired entries are negative and get skipped, as is any request configured with a negative
    // delay. If the first armed entry is not due, no later one is. Delays 0, 0 and 1 fire on the
    // first update, the next update, and the first free update at least 1 s after enabling.
    const auto armed = std::find_if(bakedShakes_.begin(), bakedShakes_.end(),
                                    [](const CameraShakeRequest& r) { return r.delay >= 0.0f; });
    if (armed == bakedShakes_.end() || armed->delay > engine::Time::TimeSinceStart() - startTime_) {
        return;
    }
    armed->delay = CameraShakeRequest::kFired;
    handlerService_->Shake(armed->config.Get(), transform()->Position(), this);
}

void CameraShakeOnDeath::Describe(engine::Schema<CameraShakeOnDeath>& s) {
    s.Field("config", &CameraShakeOnDeath::config);
}

void CameraShakeOnDeath::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CameraShakeOnDeath::Construct);
}

void CameraShakeOnDeath::Construct(IShakeHandlerService& shakeHandlerService) {
    shakeHandlerService_ = &shakeHandlerService;
}

void CameraShakeOnDeath::Awake() {
    // Stored as a component because the weak reference is to an engine object; OnEnable casts it
    // back to the interface and gets null if none was found or it has since gone.
    damageable_ = dynamic_cast<engine::Component*>(GetComponentInChildren<IDamageable>(true));
}

void CameraShakeOnDeath::OnEnable() {
    auto* damageable = dynamic_cast<IDamageable*>(damageable_.Get());
    if (damageable == nullptr) {
        return;
    }
    death_ =
        engine::ScopedSubscription(damageable->OnDeath(), [this](ActorView*, const DamageArgs&) {
            if (shakeHandlerService_ != nullptr) {
                shakeHandlerService_->Shake(config.Get(), transform()->Position(), nullptr);
            }
        });
}

void CameraShakeOnDeath::OnDisable() {
    // Ends the subscription, so a death while disabled causes no shake; the next OnEnable
    // subscribes again.
    death_.Reset();
}

void ShakeAnimationEventCreator::Describe(engine::Schema<ShakeAnimationEventCreator>& s) {
    s.Field("config", &ShakeAnimationEventCreator::config);
    s.Field("animationKey", &ShakeAnimationEventCreator::animationKey);
}

void ShakeAnimationEventCreator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ShakeAnimationEventCreator::Construct);
}

// Subscribes at injection rather than in OnEnable, so disabling this component does not stop its
// shakes. Without AnimationEvents on the same object neither subscription is made.
void ShakeAnimationEventCreator::Construct(IShakeHandlerService& shakeHandlerService,
                                           ISceneService& sceneService) {
    shakeHandlerService_ = &shakeHandlerService;
    auto* events = GetComponent<AnimationEvents>();
    if (events == nullptr) {
        return;
    }
    events_ = engine::ScopedSubscription(
        events->OnEvent, [this](const std::string& name) { OnAnimationEvent(name); });
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        events_.Reset();
        sceneChange_.Reset();
    });
}

void ShakeAnimationEventCreator::OnAnimationEvent(const std::string& eventName) {
    // The match is exact and case-sensitive: "shake" does not trigger the default "Shake". The
    // service needs no null check, since Construct stores it before subscribing.
    if (eventName == animationKey) {
        shakeHandlerService_->Shake(config.Get(), transform()->Position(), nullptr);
    }
}

}  // namespace game
