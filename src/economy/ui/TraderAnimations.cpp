/*
 * Drives a character's clips with two delayed calls, one for the secondary idle and one for the
 * end of a deal. A trade change does not play the deal at once: it waits for the dialog to close,
 * and the deal then starts. While a deal plays, a shared flag keeps the idle clips from replacing
 * it. Construct starts the idle cycle.
 */
#include "economy/ui/TraderAnimations.h"

#include "economy/trading/ITradeService.h"
#include "economy/ui/TraderDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void TraderAnimations::Describe(engine::Schema<TraderAnimations>& s) {
    s.Field("animationPlayer", &TraderAnimations::animationPlayer);
    s.Field("idleAnimation", &TraderAnimations::idleAnimation);
    s.Field("dealAnimation", &TraderAnimations::dealAnimation);
    s.Field("secondaryIdleAnimation", &TraderAnimations::secondaryIdleAnimation);
    s.Field("secondaryIdleAnimationInterval", &TraderAnimations::secondaryIdleAnimationInterval);
}

void TraderAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TraderAnimations::Construct);
}

void TraderAnimations::Construct(ITradeService& tradeService, IUIManager& uiManager) {
    tradeService_ = &tradeService;
    uiManager_ = &uiManager;
    // A deal already playing is left alone; its own timer brings the idle back.
    if (!dealPlaying_) {
        PlayIdle();
    }
    WaitForSecondaryIdle();
}

void TraderAnimations::OnEnable() {
    // Construct does not subscribe, so trade changes are heard only if the service was injected
    // before this enable.
    if (tradeService_ == nullptr) {
        return;
    }
    stateChanged_ = engine::ScopedSubscription(tradeService_->OnTradeStateChanged(),
                                               [this](const TradeData&) { DealOnNextClose(); });
}

// Only the trade subscription ends here. A wait for the dialog to close and both timers go on
// until OnDestroy.
void TraderAnimations::OnDisable() {
    stateChanged_ = {};
}

void TraderAnimations::OnDestroy() {
    secondaryIdle_.Kill();
    dealOver_.Kill();
    dialogClosed_ = {};
    waitingForClose_ = false;
}

void TraderAnimations::Play(const engine::ClipTransition& clip) {
    // An unset clip is skipped, and whatever is playing goes on.
    if (animationPlayer && clip.clip.Get() != nullptr) {
        animationPlayer->Play(clip);
    }
}

void TraderAnimations::PlayIdle() {
    Play(idleAnimation);
}

void TraderAnimations::WaitForSecondaryIdle() {
    // Ends the earlier timer first, so that two cycles never run side by side.
    secondaryIdle_.Kill();
    secondaryIdle_ = engine::TweenManager::Current()
                         .DelayedCall(static_cast<float>(secondaryIdleAnimationInterval),
                                      [this] { PlaySecondaryIdle(); })
                         .SetLink(Watch());
}

void TraderAnimations::PlaySecondaryIdle() {
    // A deal puts the secondary idle off by a whole interval, not just until the deal ends.
    if (dealPlaying_) {
        WaitForSecondaryIdle();
        return;
    }
    Play(secondaryIdleAnimation);
    // The same handle now times the clip's end. The next interval starts only then: with an
    // interval of 10 s and a clip of 2 s, secondary idles start 12 s apart.
    secondaryIdle_ = engine::TweenManager::Current()
                         .DelayedCall(secondaryIdleAnimation.MaximumDuration(),
                                      [this] {
                                          // A deal may have begun during the secondary clip, and
                                          // returning to idle would cut it short.
                                          if (!dealPlaying_) {
                                              PlayIdle();
                                          }
                                          WaitForSecondaryIdle();
                                      })
                         .SetLink(Watch());
}

void TraderAnimations::DealOnNextClose() {
    if (waitingForClose_ || uiManager_ == nullptr) {
        return;
    }
    TraderDialog* dialog = uiManager_->GetDialog<TraderDialog>();
    if (dialog == nullptr) {
        engine::log::Error("[TraderAnimations] no TraderDialog is registered");
        return;
    }
    waitingForClose_ = true;
    dialogClosed_ = engine::ScopedSubscription(dialog->OnClosed, [this] {
        waitingForClose_ = false;
        dialogClosed_ = {};
        PlayDeal();
    });
}

void TraderAnimations::PlayDeal() {
    Play(dealAnimation);
    dealPlaying_ = true;
    // A timer left from an earlier deal would end the new one early. If a 3 s deal restarts after
    // 2 s, the old timer would bring the idle back 1 s into the second run.
    dealOver_.Kill();
    dealOver_ = engine::TweenManager::Current()
                    .DelayedCall(dealAnimation.MaximumDuration(),
                                 [this] {
                                     dealPlaying_ = false;
                                     PlayIdle();
                                 })
                    .SetLink(Watch());
}

}  // namespace game
