/*
 * Switches an animated figure between an idle clip and a claim clip. Construct subscribes to
 * claimed trades, and each claim plays its clip and schedules the return to idle. The start of a
 * scene change drops the subscriptions, and destruction kills a return that is still pending.
 */
#include "economy/ui/TraderUIAnimations.h"

#include "economy/trading/ITradeService.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void TraderUIAnimations::Describe(engine::Schema<TraderUIAnimations>& s) {
    s.Field("animationPlayer", &TraderUIAnimations::animationPlayer);
    s.Field("idleAnimationClip", &TraderUIAnimations::idleAnimationClip);
    s.Field("claimAnimationClip", &TraderUIAnimations::claimAnimationClip);
}

void TraderUIAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TraderUIAnimations::Construct);
}

void TraderUIAnimations::Construct(ITradeService& tradeService, ISceneService& sceneService) {
    // Clearing first keeps a repeated injection from handling each claim twice.
    subscriptions_.Clear();
    subscriptions_.Add(tradeService.OnTradeClaimed(), [this](const TradeOffer&) { PlayClaim(); });
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void TraderUIAnimations::OnEnable() {
    PlayIdle();
}

void TraderUIAnimations::OnDestroy() {
    backToIdle_.Kill();
}

void TraderUIAnimations::PlayIdle() {
    if (animationPlayer && idleAnimationClip.clip.Get() != nullptr) {
        animationPlayer->Play(idleAnimationClip, 0.0f);
    }
}

void TraderUIAnimations::PlayClaim() {
    if (animationPlayer && claimAnimationClip.clip.Get() != nullptr) {
        animationPlayer->Play(claimAnimationClip);
    }
    // A second claim during the first one's clip restarts the wait; otherwise the earlier call
    // would cut the new clip short.
    backToIdle_.Kill();
    backToIdle_ = engine::TweenManager::Current()
                      .DelayedCall(
                          claimAnimationClip.MaximumDuration(), [this] { PlayIdle(); }, true)
                      .SetLink(Watch());
}

}  // namespace game
