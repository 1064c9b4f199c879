#pragma once

#include "engine/di/Declarations.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// The one-time transfer of a linked account's saves from the legacy cloud. That service is
// not reachable from this build, so the device's records go up as they are; the account
// stays marked as not transferred, so a build that can reach it still transfers.
class TransferDataToNakamaState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine>;

    explicit TransferDataToNakamaState(IGameStateMachine& stateMachine)
        : stateMachine_(stateMachine) {}

    void Enter() override;

private:
    IGameStateMachine& stateMachine_;
};

}  // namespace game
