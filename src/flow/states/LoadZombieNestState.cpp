/*
 * Hands the scene load to the shared load-scene state and enters the build state from its
 * completion callback.
 */
#include "flow/states/LoadZombieNestState.h"

#include <string>

#include "flow/states/BuildZombieNestState.h"
#include "foundation/utils/Constants.h"

namespace game {

LoadZombieNestState::LoadZombieNestState(IGameStateMachine& stateMachine)
    : stateMachine_(stateMachine) {}

void LoadZombieNestState::Enter() {
    // The callback captures the machine rather than this state, which may be gone once the scene
    // has loaded.
    IGameStateMachine& machine = stateMachine_;
    machine.EnterLoadSceneState(LoadSceneParameters(
        std::string(Constants::ZOMBIE_NESTS_SCENE_NAME), true,
        [&machine] { machine.Enter<BuildZombieNestState>(); }, 0.5F));
}

}  // namespace game
