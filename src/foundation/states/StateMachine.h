#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/states/IProcessable.h"
#include "foundation/states/IStateMachine.h"

namespace game {

// The generic machine: owns only its active state and creates a fresh state for every
// transition, passing itself as the one extra constructor argument. It catches nothing: an
// exception from Exit, a state's constructor or an entry reaches the caller of Enter, with
// the machine left as far as it got.
class StateMachine : public virtual IStateMachine, public IProcessable, public engine::ITickable {
public:
    using Deps = engine::Deps<IStatesFactory>;
    using Contracts = engine::Contracts<IStateMachine, IProcessable, engine::ITickable>;

    explicit StateMachine(IStatesFactory& statesFactory) : statesFactory_(statesFactory) {}

    IState* ActiveState() const override { return activeState_.get(); }
    engine::Event<IState*>& OnStateEnter() override { return onStateEnter_; }
    engine::Event<IState*>& OnStateExit() override { return onStateExit_; }

    // Forwards to the active state when it processes frames.
    void Process(float& deltaTime) override;
    // Every frame: Process with the frame's scaled delta time.
    void Tick() override;

protected:
    std::shared_ptr<IState> Transition(StateCreator create) override;
    virtual void PrintLog() {}
    virtual std::shared_ptr<IState> CreateState(StateCreator create);
    // This machine as an extra argument, offered under its class and its contracts.
    virtual engine::ExtraArg SelfArgument() { return engine::ExtraArg::ByRef(*this); }

private:
    IStatesFactory& statesFactory_;
    std::shared_ptr<IState> activeState_;
    engine::Event<IState*> onStateEnter_;
    engine::Event<IState*> onStateExit_;
};

}  // namespace game
