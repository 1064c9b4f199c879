#pragma once

#include "engine/di/Declarations.h"
#include "flow/states/HarvestingState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"

namespace game {

// Enters hub play on the game's state machine, for the hub maps service.
class HarvestingStateEntry final : public IHarvestingStateEntry {
public:
    using Deps = engine::Deps<IGameStateMachine>;
    using Contracts = engine::Contracts<IHarvestingStateEntry>;

    explicit HarvestingStateEntry(IGameStateMachine& stateMachine) : stateMachine_(stateMachine) {}
    void EnterHarvestingState() override { stateMachine_.Enter<HarvestingState>(); }

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
