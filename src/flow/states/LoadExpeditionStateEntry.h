/*
 * Forwards a zone, level and run type to LoadExpeditionState, so callers need only the small entry
 * interface and not the state class.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "flow/states/LoadExpeditionState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"

namespace game {

// Enters the run's loading on the game's state machine, for the boss facade.
class LoadExpeditionStateEntry final : public ILoadExpeditionStateEntry {
public:
    using Deps = engine::Deps<IGameStateMachine>;
    using Contracts = engine::Contracts<ILoadExpeditionStateEntry>;

    explicit LoadExpeditionStateEntry(IGameStateMachine& stateMachine)
        : stateMachine_(stateMachine) {}
    void EnterLoadExpeditionState(ExpeditionZoneName zone, int levelIndex,
                                  ExpeditionType type) override {
        // The template arguments spell out the payload types of LoadExpeditionState, matching its
        // Enter with three parameters and not the one without a payload.
        stateMachine_.Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(
            zone, levelIndex, type);
    }

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
