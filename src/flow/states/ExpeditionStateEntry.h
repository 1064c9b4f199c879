#pragma once

#include "engine/di/Declarations.h"
#include "flow/states/LoadExpeditionState.h"
#include "foundation/states/IExpeditionStateEntry.h"
#include "foundation/states/IGameStateMachine.h"

namespace game {

// Enters the expedition loading state on the game's state machine, for the expedition map.
class ExpeditionStateEntry final : public IExpeditionStateEntry {
public:
    using Deps = engine::Deps<IGameStateMachine>;
    using Contracts = engine::Contracts<IExpeditionStateEntry>;

    explicit ExpeditionStateEntry(IGameStateMachine& stateMachine) : stateMachine_(stateMachine) {}
    void EnterLoadExpeditionState(ExpeditionZoneName zone, int levelIndex,
                                  ExpeditionType type) override {
        stateMachine_.Enter<LoadExpeditionState>(zone, levelIndex, type);
    }

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
