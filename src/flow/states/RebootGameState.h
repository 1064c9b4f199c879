#pragma once

#include "engine/di/Declarations.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Loads "Intro" again and runs the whole start-up flow on the same project services.
class RebootGameState : public IState, public IEnter, public IPayloadedEnter<bool> {
public:
    using Deps = engine::Deps<IGameStateMachine, ILoadingProgressCurtain>;

    RebootGameState(IGameStateMachine& stateMachine, ILoadingProgressCurtain& progressCurtain);

    void Enter() override { Enter(false); }
    void Enter(bool useCurtain) override;

private:
    IGameStateMachine& stateMachine_;
    ILoadingProgressCurtain& progressCurtain_;
};

}  // namespace game
