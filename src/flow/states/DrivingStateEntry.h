#pragma once

#include "engine/di/Declarations.h"
#include "flow/states/DrivingState.h"
#include "foundation/states/IDrivingStateEntry.h"
#include "foundation/states/IGameStateMachine.h"

namespace game {

// Enters the driving mode on the game's state machine, for the tutorial zone's gate.
class DrivingStateEntry final : public IDrivingStateEntry {
public:
    using Deps = engine::Deps<IGameStateMachine>;
    using Contracts = engine::Contracts<IDrivingStateEntry>;

    explicit DrivingStateEntry(IGameStateMachine& stateMachine) : stateMachine_(stateMachine) {}
    void EnterDrivingState() override { stateMachine_.Enter<DrivingState>(); }

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
