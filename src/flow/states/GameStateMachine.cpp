/*
 * Implements the game flow's machine by turning its two shortcut calls into ordinary state entries
 * and by logging the active state's type name in colour markup.
 */
#include "flow/states/GameStateMachine.h"

#include "engine/di/TypeName.h"
#include "flow/states/LoadSceneState.h"
#include "flow/states/RebootGameState.h"
#include "foundation/logging/Log.h"

namespace game {

void GameStateMachine::EnterLoadSceneState(LoadSceneParameters parameters) {
    Enter<LoadSceneState, LoadSceneParameters>(std::move(parameters));
}

void GameStateMachine::RebootGame() {
    Enter<RebootGameState>();
}

void GameStateMachine::PrintLog() {
    // ActiveState() is dereferenced, so a state must already be active here.
    Log::State("<color=green>" + engine::ShortTypeNameOf(*this) +
               "</color> switched to <color=cyan>" + engine::ShortTypeNameOf(*ActiveState()) +
               "</color>");
}

}  // namespace game
