#pragma once

#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateMachine.h"

namespace game {

// The game flow's machine: one project-wide service that logs every state change.
class GameStateMachine : public StateMachine, public IGameStateMachine {
public:
    using Deps = engine::Deps<IStatesFactory>;
    using Contracts =
        engine::Contracts<IGameStateMachine, IStateMachine, IProcessable, engine::ITickable>;

    using StateMachine::StateMachine;

    void EnterLoadSceneState(LoadSceneParameters parameters) override;
    void RebootGame() override;

protected:
    void PrintLog() override;
    engine::ExtraArg SelfArgument() override { return engine::ExtraArg::ByRef(*this); }
};

}  // namespace game
