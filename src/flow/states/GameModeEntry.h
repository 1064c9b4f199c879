#pragma once

#include "engine/di/Declarations.h"
#include "flow/states/DecideGameModeState.h"
#include "flow/states/LoadLevelState.h"
#include "foundation/states/IGameModeEntry.h"
#include "foundation/states/IGameStateMachine.h"

namespace game {

// Enters the play-mode decision or the level choice on the game's state machine, for the
// driving scenes' end of road.
class GameModeEntry final : public IGameModeEntry {
public:
    using Deps = engine::Deps<IGameStateMachine>;
    using Contracts = engine::Contracts<IGameModeEntry>;

    explicit GameModeEntry(IGameStateMachine& stateMachine) : stateMachine_(stateMachine) {}
    void EnterDecideGameModeState() override { stateMachine_.Enter<DecideGameModeState>(); }
    void EnterLoadLevelState() override { stateMachine_.Enter<LoadLevelState>(); }

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
