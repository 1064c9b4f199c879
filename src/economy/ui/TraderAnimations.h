#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

class ITradeService;
class IUIManager;

// The trader's character in the hub: idles, now and then plays its secondary idle, and plays
// its deal once when the trader's dialog closes after a trade changed, then idles again.
class TraderAnimations final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition idleAnimation;
    engine::ClipTransition dealAnimation;
    engine::ClipTransition secondaryIdleAnimation;
    int secondaryIdleAnimationInterval = 10;  // seconds of game time

    static void Describe(engine::Schema<TraderAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITradeService& tradeService, IUIManager& uiManager);

    bool DealPlaying() const { return dealPlaying_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayIdle();
    void Play(const engine::ClipTransition& clip);
    void WaitForSecondaryIdle();
    void PlaySecondaryIdle();
    void DealOnNextClose();
    void PlayDeal();

    ITradeService* tradeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    bool dealPlaying_ = false;
    bool waitingForClose_ = false;
    engine::ScopedSubscription stateChanged_;
    // At most one: several changes before one close still play the deal once.
    engine::ScopedSubscription dialogClosed_;
    engine::Tween secondaryIdle_;
    engine::Tween dealOver_;
};

}  // namespace game
