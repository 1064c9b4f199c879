/*
 * Declares a startup step that runs as one unawaited coroutine, which Enter starts and which ends
 * by entering the next state through the stored machine.
 */
#pragma once

#include <memory>
#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IAsyncInitializationService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/autosave/IAutoSaveService.h"

namespace game {

// Initializes the game services one after another, starts auto save, then chooses the level.
class InitializationState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, IAsyncInitializationService, IAutoSaveService,
                              ILoadingProgressCurtain, IDiagnosisService>;

    InitializationState(IGameStateMachine& stateMachine,
                        IAsyncInitializationService& asyncInitialization,
                        IAutoSaveService& autoSave, ILoadingProgressCurtain& progressCurtain,
                        IDiagnosisService& diagnosisService);

    void Enter() override;

private:
    // The body does not read self; holding it in the coroutine frame keeps the state alive while
    // the task is suspended.
    engine::Task<void> Initialize(std::shared_ptr<IState> self);

    IGameStateMachine& stateMachine_;
    // Services are held by reference and self does not keep them alive, so they must outlast the
    // running task.
    IAsyncInitializationService& asyncInitialization_;
    IAutoSaveService& autoSave_;
    ILoadingProgressCurtain& progressCurtain_;
};

}  // namespace game
