#pragma once

#include "engine/di/Declarations.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// A state without an entry step.
class GameLoopState : public IState {
public:
    using Deps = engine::Deps<IGameStateMachine>;

    explicit GameLoopState(IGameStateMachine&) {}
};

}  // namespace game
