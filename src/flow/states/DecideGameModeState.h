#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Turns the loaded scene's map type into its play mode; any other map type is an error.
class DecideGameModeState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, MapTypeProvider>;

    DecideGameModeState(IGameStateMachine& stateMachine, MapTypeProvider& mapTypeProvider);

    void Enter() override;

private:
    IGameStateMachine& stateMachine_;
    MapTypeProvider& mapTypeProvider_;
};

}  // namespace game
