#pragma once

#include "engine/di/Declarations.h"
#include "flow/states/LoadZombieNestState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/ILoadZombieNestStateEntry.h"

namespace game {

// Enters the nest run's loading on the game's state machine, for the nests core.
class LoadZombieNestStateEntry final : public ILoadZombieNestStateEntry {
public:
    using Deps = engine::Deps<IGameStateMachine>;
    using Contracts = engine::Contracts<ILoadZombieNestStateEntry>;

    explicit LoadZombieNestStateEntry(IGameStateMachine& stateMachine)
        : stateMachine_(stateMachine) {}
    void EnterLoadZombieNestState() override { stateMachine_.Enter<LoadZombieNestState>(); }

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
