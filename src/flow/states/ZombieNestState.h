/*
 * Declares a state whose entry is asynchronous: Enter launches RunEntry, which awaits
 * PrepareDialogs before it touches the curtain, the run's progress or the music. The members are
 * borrowed services, so they must outlive the coroutine as well as the state.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

// Play in a nest level: the run's dialogs open, a player who died in the interrupted run dies
// again, and the project's tickables are released last.
class ZombieNestState final : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, ILoadingCurtain, IUIManager, IPlayerGameplayFacade,
                              IZombieNestsGameplayServices, IZombieNestsCoreFacade, ISounds,
                              IBootstrapTickableManager>;

    // The parameters stand in the same order as the types in Deps.
    ZombieNestState(IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain,
                    IUIManager& uiManager, IPlayerGameplayFacade& playerGameplay,
                    IZombieNestsGameplayServices& gameplay, IZombieNestsCoreFacade& core,
                    ISounds& sounds, IBootstrapTickableManager& tickableManager);

    void Enter() override;

private:
    // Holds a shared pointer to the state for its whole run, so the state must be owned by a
    // shared_ptr when Enter is called.
    engine::Task<void> RunEntry();
    engine::Task<void> PrepareDialogs();

    ILoadingCurtain& loadingCurtain_;
    IUIManager& uiManager_;
    IPlayerGameplayFacade& playerGameplay_;
    IZombieNestsGameplayServices& gameplay_;
    IZombieNestsCoreFacade& core_;
    ISounds& sounds_;
    // Shared with LoadSceneState, which takes a paused manager to mean that the game is still
    // starting.
    IBootstrapTickableManager& tickableManager_;
};

}  // namespace game
