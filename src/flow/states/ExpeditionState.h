#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Play in an expedition level, until another part of the game enters the next state. It
// releases the project's tickables; a pause hides the run's HUD while it lasts.
class ExpeditionState final : public IState, public IEnter, public IExit {
public:
    using Deps = engine::Deps<IGameStateMachine, ITimeService, IUIManager, IPlayerGameplayFacade,
                              IBootstrapTickableManager>;

    ExpeditionState(IGameStateMachine& stateMachine, ITimeService& timeService,
                    IUIManager& uiManager, IPlayerGameplayFacade& playerGameplay,
                    IBootstrapTickableManager& tickableManager);

    void Enter() override;
    void Exit() override;

private:
    ITimeService& timeService_;
    IUIManager& uiManager_;
    IPlayerGameplayFacade& playerGameplay_;
    IBootstrapTickableManager& tickableManager_;
    engine::ScopedSubscription gamePausedChanged_;
};

}  // namespace game
