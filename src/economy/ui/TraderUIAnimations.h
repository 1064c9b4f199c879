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

class ISceneService;
class ITradeService;

// The trader's figure in the trade screens: idles, and plays its claim clip at every claimed
// trade (in real time, so a paused game still shows it) before idling again.
class TraderUIAnimations final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition idleAnimationClip;
    engine::ClipTransition claimAnimationClip;

    static void Describe(engine::Schema<TraderUIAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITradeService& tradeService, ISceneService& sceneService);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayIdle();
    void PlayClaim();

    engine::SubscriptionBag subscriptions_;
    engine::Tween backToIdle_;
};

}  // namespace game
