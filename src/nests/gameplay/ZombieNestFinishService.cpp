/*
 * Runs the timed end of a run as a chain of tasks: objective animation, wait for loot, slow-down,
 * completed banner, results. It starts from the mutagen event, from a respawn, or by a direct call
 * to StartCompletingSequence. Each start makes a new cancellation token that is passed down the
 * chain, so cancelling it stops the waits wherever the chain stands.
 */
#include "nests/gameplay/ZombieNestFinishService.h"

#include <algorithm>
#include <cmath>

#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "nests/run/IZombieNestsSaveService.h"
#include "nests/ui/ZombieNestsCompletedDialog.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

ZombieNestFinishService::ZombieNestFinishService(
    IZombieNestGameplayProgressService& progress, UIManagerProvider& uiManagerProvider,
    ITimeService& timeService, ILootDropHolder& lootDropHolder, ISceneService& sceneService,
    IPlayerGameplayFacade& playerGameplay, IZombieNestsCoreFacade& core)
    : progress_(progress),
      uiManagerProvider_(uiManagerProvider),
      timeService_(timeService),
      lootDropHolder_(lootDropHolder),
      sceneService_(sceneService),
      playerGameplay_(playerGameplay),
      core_(core) {
    respawned_ = engine::ScopedSubscription(playerGameplay_.Combat().OnPlayerRespawn(),
                                            [this] { HandlePlayerRespawned(); });
    allMutagenCompleted_ = engine::ScopedSubscription(progress_.OnAllMutagenCompleted(),
                                                      [this] { HandleAllMutagenCompleted(); });
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService_.OnSceneChangeStarted(),
                                                     [this] { HandleSceneChangeStarted(); });
}

void ZombieNestFinishService::Dispose() {
    respawned_.Reset();
    allMutagenCompleted_.Reset();
    sceneChangeStarted_.Reset();
}

bool ZombieNestFinishService::PlayerAlive() {
    IDamageable* player = playerGameplay_.GetPlayer();
    return player != nullptr && player->Alive();
}

void ZombieNestFinishService::HandleAllMutagenCompleted() {
    if (PlayerAlive() || core_.Saves().IsFinishScreenShown()) {
        Start();
    }
}

void ZombieNestFinishService::HandlePlayerRespawned() {
    // A respawn before the goal is met is an ordinary one and starts nothing.
    if (progress_.IsAllCurrentLevelMutagenCollected()) {
        Start();
    }
}

void ZombieNestFinishService::HandleSceneChangeStarted() {
    cancel_.Cancel();
    cancel_.Dispose();
}

void ZombieNestFinishService::Start() {
    StartCompletingSequence().Forget();
}

engine::Task<void> ZombieNestFinishService::StartCompletingSequence() {
    cancel_.Recreate();
    // Recorded before the first wait, so a sequence cut short, or one with no UI to show, still
    // counts as shown.
    core_.Saves().SetFinishScreenShown();
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (ui == nullptr) {
        engine::log::Error("[ZombieNestFinishService] No scene UI: the run's end shows nothing");
        return engine::CompletedTask();
    }
    return Sequence(*ui, cancel_.Token());
}

engine::Task<void> ZombieNestFinishService::Sequence(IUIManager& ui,
                                                     engine::CancellationToken token) {
    auto* objective = co_await ui.GetDialogAsync<ZombieNestsObjectiveDialog>(token);
    if (objective != nullptr) {
        co_await objective->PlayObjectiveCompleteAnimation(token);
    } else {
        engine::log::Error("[ZombieNestFinishService] The scene has no ZombieNestsObjectiveDialog");
    }
    co_await WaitForLoot(token);
    // Not awaited: the time scale falls while the banner is prepared. The delays after it run in
    // real time, as scaled ones would stretch and then stop at scale 0.
    SlowDown(token).Forget();
    co_await engine::DelayRealtime(kBannerDelay, token);
    co_await ui.OpenDialogAsync<ZombieNestsCompletedDialog>(token);
    ui.CloseDialog<GameplayDialog>();
    co_await engine::DelayRealtime(kResultDelay, token);
    OpenResults(ui, token).Forget();
}

engine::Task<void> ZombieNestFinishService::WaitForLoot(engine::CancellationToken token) {
    // Counted in polls: summed seconds fall just short of the limit.
    const auto pollLimit = std::lround(kLootWaitLimit / kLootPollInterval);
    long polls = 0;
    do {
        co_await engine::Delay(kLootPollInterval, token);
        ++polls;
        // The limit is 10 / 0.2 = 50 polls. From the 50th on, each poll with loot left collects by
        // force, and the loop ends only once the list is empty.
        if (!lootDropHolder_.LootDrops().empty() && polls >= pollLimit) {
            engine::log::Warning(
                "[ZombieNestFinishService] Loot still lying after 10 s: collecting it at once");
            lootDropHolder_.ForceCollect();
        }
    } while (!lootDropHolder_.LootDrops().empty());
    co_await engine::Delay(kDelayAfterLoot, token);
}

engine::Task<void> ZombieNestFinishService::SlowDown(engine::CancellationToken token) {
    // A paused game keeps its time scale: the ramp would first set it to 1 and so start time
    // again.
    if (timeService_.GameIsPaused()) {
        co_return;
    }
    engine::Time::SetTimeScale(1.0F);
    while (engine::Time::TimeScale() > 0.0F) {
        co_await engine::NextFrame(token);
        // Uses unscaled time, since a scaled delta would shrink with the scale and never bring it
        // to 0. At 60 frames a second each step takes off 1.2 / 60 = 0.02, so full speed ends
        // after about 50 frames or 0.83 s; the clamp makes the last value exactly 0, which ends
        // the loop.
        engine::Time::SetTimeScale(std::clamp(
            engine::Time::TimeScale() - (kSlowDownMultiplier * engine::Time::UnscaledDeltaTime()),
            0.0F, 1.0F));
    }
}

engine::Task<void> ZombieNestFinishService::OpenResults(IUIManager& ui,
                                                        engine::CancellationToken token) {
    auto* result = co_await ui.GetDialogAsync<ZombieNestsResultDialog>(token);
    if (result == nullptr) {
        engine::log::Error("[ZombieNestFinishService] The scene has no ZombieNestsResultDialog");
        co_return;
    }
    // Closed only now, after the results dialog is at hand, so the wait for it happens with the
    // banner still up.
    if (ui.HasDialog<ZombieNestsCompletedDialog>()) {
        ui.CloseDialog<ZombieNestsCompletedDialog>();
    }
    result->SetAnimatingHeader(false);
    result->Setup().Forget();
}

}  // namespace game
