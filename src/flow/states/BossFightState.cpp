/*
 * Frames a boss fight with a start and a finish analytics event and keeps the run dialogs in step
 * with the pause state in between. Enter picks the boss revive strategy, subscribes to pause
 * changes and reports the start; Exit drops the subscription and reports the finish. Both events
 * read the boss data provider and the kill count when they are sent, so the provider must still
 * describe this fight when Exit runs.
 */
#include "flow/states/BossFightState.h"

#include "combat/bosses/BossFightAnalyticsData.h"
#include "combat/bosses/IBossDataProviderService.h"
#include "config/records/EnemyConfigs.h"
#include "flow/states/PlayModeSteps.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

BossFightState::BossFightState(IGameStateMachine&, ITimeService& timeService, IUIManager& uiManager,
                               IBossFacade& bossFacade, IAnalyticsService& analyticsService,
                               IResourceHandleService& resourceHandleService,
                               IPlayerGameplayFacade& playerGameplay, IEnemyFacade& enemyFacade)
    : timeService_(timeService),
      uiManager_(uiManager),
      bossFacade_(bossFacade),
      analyticsService_(analyticsService),
      resourceHandleService_(resourceHandleService),
      playerGameplay_(playerGameplay),
      enemyFacade_(enemyFacade) {}

// The revive strategy set here is not put back by Exit, so it stays until other code sets another.
void BossFightState::Enter() {
    playerGameplay_.Reviving().SetStrategy(ReviveStrategy::BossFight);
    // The callback captures this, so the subscription must not outlive the state; holding it in a
    // member and resetting it in Exit sees to that.
    gamePausedChanged_ =
        engine::ScopedSubscription(timeService_.OnGamePausedChanged(),
                                   [this](bool paused) { ToggleRunDialogs(uiManager_, paused); });
    SendBossFightStartedAnalytics();
}

void BossFightState::Exit() {
    gamePausedChanged_.Reset();
    SendBossFightFinishedAnalytics();
}

void BossFightState::SendBossFightStartedAnalytics() {
    IBossDataProviderService& data = bossFacade_.DataProvider();
    analyticsService_.SendBossFightStarted(BossFightStartedData{
        EnumText(data.ZoneName()), EnumText(data.CurrentBossType()), data.CurrentBossDifficulty(),
        bossFacade_.GetKillsCount(data.CurrentBossType())});
}

// Only the registry's first boss decides: an empty registry counts as a killed boss.
void BossFightState::SendBossFightFinishedAnalytics() {
    const auto bosses = enemyFacade_.GetBossEnemies();
    // A null first entry counts as a killed boss too, and the check keeps it from being
    // dereferenced.
    const bool bossAlive = !bosses.empty() && bosses.front() != nullptr && bosses.front()->Alive();
    IBossDataProviderService& data = bossFacade_.DataProvider();
    analyticsService_.SendBossFightFinished(
        BossFightFinishedData{data.ZoneName(), data.CurrentBossType(), data.CurrentBossDifficulty(),
                              bossFacade_.GetKillsCount(data.CurrentBossType()),
                              resourceHandleService_.GetCollectedResources(),
                              resourceHandleService_.GetCollectedEquipment(), !bossAlive});
}

}  // namespace game
