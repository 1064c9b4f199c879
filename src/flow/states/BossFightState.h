#pragma once

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "expeditions/run/IResourceHandleService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Play in a boss arena. The start event is sent on entry and the finish event whenever the
// machine leaves the fight, whatever follows; the kill counts are read as each is sent.
class BossFightState final : public IState, public IEnter, public IExit {
public:
    using Deps =
        engine::Deps<IGameStateMachine, ITimeService, IUIManager, IBossFacade, IAnalyticsService,
                     IResourceHandleService, IPlayerGameplayFacade, IEnemyFacade>;

    BossFightState(IGameStateMachine& stateMachine, ITimeService& timeService,
                   IUIManager& uiManager, IBossFacade& bossFacade,
                   IAnalyticsService& analyticsService,
                   IResourceHandleService& resourceHandleService,
                   IPlayerGameplayFacade& playerGameplay, IEnemyFacade& enemyFacade);

    void Enter() override;
    void Exit() override;

private:
    void SendBossFightStartedAnalytics();
    void SendBossFightFinishedAnalytics();

    ITimeService& timeService_;
    IUIManager& uiManager_;
    IBossFacade& bossFacade_;
    IAnalyticsService& analyticsService_;
    IResourceHandleService& resourceHandleService_;
    IPlayerGameplayFacade& playerGameplay_;
    IEnemyFacade& enemyFacade_;
    engine::ScopedSubscription gamePausedChanged_;
};

}  // namespace game
