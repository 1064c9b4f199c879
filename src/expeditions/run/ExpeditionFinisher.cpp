/*
 * Drives the end of a run as a small state machine: the completion event moves it out of Idle, and
 * Tick then carries it through the loot wait, the slow-down and the result. One phase timer is
 * shared by the phases and set back to zero as each timed phase begins. Closing the HUDs has its
 * own timer, which runs beside the phases.
 */
#include "expeditions/run/ExpeditionFinisher.h"

#include <algorithm>

#include "economy/collecting/IResourceCollecting.h"
#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/ui/BossDefeatedDialog.h"
#include "expeditions/ui/ExpeditionCompletedDialog.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

ExpeditionFinisher::ExpeditionFinisher(ISceneService& sceneService,
                                       IExpeditionProgress& expeditionProgress,
                                       ILootDropHolder& lootDropHolder, ITimeService& timeService,
                                       IZonesFacade& zonesFacade,
                                       IResourceCollecting& resourceCollecting,
                                       IUIManager& uiManager, ISaveDataService& saveDataService)
    : sceneService_(sceneService),
      expeditionProgress_(expeditionProgress),
      lootDropHolder_(lootDropHolder),
      timeService_(timeService),
      zonesFacade_(zonesFacade),
      resourceCollecting_(resourceCollecting),
      uiManager_(uiManager),
      saveDataService_(saveDataService) {
    completedSubscription_ = engine::ScopedSubscription(expeditionProgress_.OnExpeditionCompleted(),
                                                        [this] { HandleExpeditionCompleted(); });
    // A scene change stops the phases and the HUD timer, then drops both subscriptions, so no
    // later completion can start the sequence on this instance. Unsubscribe stays last because it
    // also resets the subscription this callback belongs to.
    sceneChangeSubscription_ =
        engine::ScopedSubscription(sceneService_.OnSceneChangeStarted(), [this] {
            phase_ = Phase::Idle;
            canSlowDownTime_ = false;
            hudCloseTimer_ = -1.0F;
            Unsubscribe();
        });
}

void ExpeditionFinisher::HandleExpeditionCompleted() {
    // A repeated completion event must not restart the waits of a sequence already under way.
    if (phase_ != Phase::Idle || isSequenceCompleted_) {
        return;
    }
    phase_ = Phase::LootWait;
    phaseTimer_ = 0.0F;
    lootWaited_ = 0.0F;
}

void ExpeditionFinisher::Tick() {
    const float gameDelta = engine::Time::DeltaTime();
    // The slow-down brings the time scale to 0, where game time stands still; the steps from there
    // on need unscaled time or they would never elapse.
    const float realDelta = engine::Time::UnscaledDeltaTime();
    switch (phase_) {
        case Phase::LootWait:
            TickLootWait(gameDelta);
            break;
        case Phase::AfterLoot:
            phaseTimer_ += gameDelta;
            if (phaseTimer_ >= kDelayAfterLoot) {
                StartEndSequence();
            }
            break;
        case Phase::AfterSlowdown:
            phaseTimer_ += realDelta;
            if (phaseTimer_ >= kDelayAfterSlowdown) {
                ShowResult();
            }
            break;
        default:
            break;
    }
    // A negative value means the timer is off. StartEndSequence sets it to 0 earlier in the same
    // Tick, so that frame's delta already counts. An unpaused slow-down takes about 1 / 1.2 = 0.83
    // s, so the HUDs normally close at 0.6 s, while it is still running.
    if (hudCloseTimer_ >= 0.0F) {
        hudCloseTimer_ += realDelta;
        if (hudCloseTimer_ >= kHudCloseDelay) {
            hudCloseTimer_ = -1.0F;
            uiManager_.CloseDialog<GameplayDialog>();
            uiManager_.CloseDialog<ExpeditionGameplayDialog>();
        }
    }
    // The end sequence's own first frame already counts towards the slow-down.
    if (phase_ == Phase::SlowingDown) {
        TickSlowDown(realDelta);
    }
}

void ExpeditionFinisher::TickLootWait(float gameDelta) {
    phaseTimer_ += gameDelta;
    lootWaited_ += gameDelta;
    if (phaseTimer_ < kLootPollInterval) {
        return;
    }
    // Restarts the poll interval and, when the loot is gone, also gives AfterLoot its zero start.
    // With no loot lying, the dialog therefore opens about 0.2 + 0.8 = 1 s of game time after
    // completion.
    phaseTimer_ = 0.0F;
    if (!lootDropHolder_.LootDrops().empty()) {
        // Checked only on a poll, so forced collection comes at the first poll once 10 s of game
        // time have passed.
        if (lootWaited_ < kLootWaitLimit) {
            return;
        }
        engine::log::Warning(
            "[ExpeditionFinisher] Loot still lying after 10 s: collecting it at once");
        lootDropHolder_.ForceCollect();
    }
    phase_ = Phase::AfterLoot;
}

void ExpeditionFinisher::StartEndSequence() {
    // The ramp starts from 1 whatever the current time scale is.
    cachedTimeScale_ = 1.0F;
    canSlowDownTime_ = true;
    if (zonesFacade_.GetCurrentType() == ExpeditionType::BossFight) {
        uiManager_.OpenDialog<BossDefeatedDialog>();
    } else {
        uiManager_.OpenDialog<ExpeditionCompletedDialog>();
    }
    hudCloseTimer_ = 0.0F;
    phase_ = Phase::SlowingDown;
}

void ExpeditionFinisher::TickSlowDown(float realDelta) {
    // While the game is paused the ramp holds its value and goes on from there afterwards.
    if (isSequenceCompleted_ || timeService_.GameIsPaused() || !canSlowDownTime_) {
        return;
    }
    // Each frame takes 1.2 times the real delta off the cached scale: a frame of 0.02 s brings 1.0
    // to 0.976. The clamp ends the ramp at exactly 0, which the check below relies on to finish in
    // the same call.
    if (engine::Time::TimeScale() > 0.0F) {
        cachedTimeScale_ =
            std::clamp(cachedTimeScale_ - (kSlowDownMultiplier * realDelta), 0.0F, 1.0F);
        engine::Time::SetTimeScale(cachedTimeScale_);
    } else {
        cachedTimeScale_ = 0.0F;  // stopped already by something else: the result still comes
    }
    if (cachedTimeScale_ > 0.0F) {
        return;
    }
    // Stays set for the life of this object, so HandleExpeditionCompleted ignores further events
    // even if the phase is Idle again.
    isSequenceCompleted_ = true;
    phase_ = Phase::AfterSlowdown;
    phaseTimer_ = 0.0F;
}

void ExpeditionFinisher::ShowResult() {
    // Leaving AfterSlowdown first keeps the next Tick from showing the result a second time.
    phase_ = Phase::Done;
    uiManager_.CloseDialog<ExpeditionCompletedDialog>();
    uiManager_.CloseDialog<BossDefeatedDialog>();
    // Both collections must stay ahead of the save: anything gained after it would be missing from
    // that save.
    resourceCollecting_.ForceCollect();
    lootDropHolder_.ForceCollect();
    // Every kill, drop and reward of the run is on disk before the player sees the result.
    saveDataService_.SaveLocalProgress(true);
    auto* result = uiManager_.GetDialog<ExpeditionResultDialog>();
    if (result == nullptr) {
        engine::log::Error("[ExpeditionFinisher] The scene has no ExpeditionResultDialog");
        return;
    }
    result->SetAnimatingHeader(false);
    result->Open();
}

void ExpeditionFinisher::Unsubscribe() {
    completedSubscription_.Reset();
    sceneChangeSubscription_.Reset();
}

}  // namespace game
