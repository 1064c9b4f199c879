#pragma once

#include "engine/di/Declarations.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Loads "ZombieNests" behind the curtain; the nest level's build follows.
class LoadZombieNestState final : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine>;

    explicit LoadZombieNestState(IGameStateMachine& stateMachine);

    void Enter() override;

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
