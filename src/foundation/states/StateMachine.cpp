/*
 * Runs one state at a time. A transition exits the old state, then creates, stores and announces
 * the new one, and the typed Enter of the base calls the entry afterwards; each tick passes the
 * frame's delta time to the active state.
 */
#include "foundation/states/StateMachine.h"

#include "engine/time/Time.h"

namespace game {

void StateMachine::Process(float& deltaTime) {
    if (auto* processable = dynamic_cast<IProcessable*>(activeState_.get())) {
        processable->Process(deltaTime);
    }
}

void StateMachine::Tick() {
    float deltaTime = engine::Time::DeltaTime();
    Process(deltaTime);
}

std::shared_ptr<IState> StateMachine::Transition(StateCreator create) {
    if (auto* exit = dynamic_cast<IExit*>(activeState_.get())) {
        exit->Exit();
    }
    // Raised while the old state is still the active one; on the first transition listeners get
    // null.
    onStateExit_.Raise(activeState_.get());
    std::shared_ptr<IState> next = CreateState(create);
    activeState_ = next;
    onStateEnter_.Raise(next.get());
    PrintLog();
    // The returned reference keeps the new state alive even if a listener above has already moved
    // the machine on.
    return next;
}

std::shared_ptr<IState> StateMachine::CreateState(StateCreator create) {
    engine::ExtraArgs args({SelfArgument()});
    return create(statesFactory_, args);
}

}  // namespace game
