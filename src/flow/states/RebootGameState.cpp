/*
 * Shows the progress curtain, then loads the intro scene and enters BootstrapState from the
 * completion callback.
 */
#include "flow/states/RebootGameState.h"

#include <string>

#include "flow/states/BootstrapState.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/Constants.h"

namespace game {

RebootGameState::RebootGameState(IGameStateMachine& stateMachine,
                                 ILoadingProgressCurtain& progressCurtain)
    : stateMachine_(stateMachine), progressCurtain_(progressCurtain) {}

void RebootGameState::Enter(bool useCurtain) {
    // The progress curtain is shown whatever useCurtain says; that flag only goes into the scene
    // load's own parameters, and the Enter without arguments passes false.
    progressCurtain_.Show();
    IGameStateMachine& machine = stateMachine_;
    stateMachine_.EnterLoadSceneState(LoadSceneParameters(
        std::string(Constants::INTRO_SCENE_NAME), useCurtain,
        [&machine] { machine.Enter<BootstrapState>(); }, 0.0F));
}

}  // namespace game
