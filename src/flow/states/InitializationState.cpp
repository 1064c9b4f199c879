/*
 * Runs a coroutine that waits for the services, turns on auto save and moves on to LoadLevelState,
 * while Enter does not wait for it to finish.
 */
#include "flow/states/InitializationState.h"

#include "flow/states/LoadLevelState.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IAsyncInitializationService.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/autosave/IAutoSaveService.h"

namespace game {

InitializationState::InitializationState(IGameStateMachine& stateMachine,
                                         IAsyncInitializationService& asyncInitialization,
                                         IAutoSaveService& autoSave,
                                         ILoadingProgressCurtain& progressCurtain,
                                         IDiagnosisService&)
    : stateMachine_(stateMachine),
      asyncInitialization_(asyncInitialization),
      autoSave_(autoSave),
      progressCurtain_(progressCurtain) {}

void InitializationState::Enter() {
    // shared_from_this needs a state already owned by a shared_ptr; the copy in the coroutine
    // frame keeps this valid across the wait.
    Initialize(shared_from_this()).Forget();
}

engine::Task<void> InitializationState::Initialize(std::shared_ptr<IState>) {
    progressCurtain_.SetProgress(0.85F, 1.0F);
    co_await asyncInitialization_.InitializeAsync();
    // Saving starts only after initialization has finished, and before the next state is entered.
    autoSave_.StartAutoSaving();
    stateMachine_.Enter<LoadLevelState>();
}

}  // namespace game
