#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/di/ExtraArgs.h"
#include "foundation/states/IStatesFactory.h"
#include "foundation/states/StateContracts.h"

namespace game {

class IStateMachine {
public:
    virtual ~IStateMachine();

    // Null until the first transition.
    virtual IState* ActiveState() const = 0;
    virtual engine::Event<IState*>& OnStateEnter() = 0;
    virtual engine::Event<IState*>& OnStateExit() = 0;

    // Transition to a new TState, then its Enter() if it has one.
    template <std::derived_from<IState> TState>
    void Enter() {
        const std::shared_ptr<IState> state = Transition(&CreateOf<TState>);
        if (auto* entry = dynamic_cast<IEnter*>(state.get())) {
            entry->Enter();
        }
    }

    // Transition, then the entry that takes these payloads; only a state that takes them
    // can be sent them.
    template <typename TState, typename... TPayload>
    requires(
        sizeof...(TPayload) >= 1 && std::derived_from<TState, IState> &&
        std::derived_from<TState, IPayloadedEnter<TPayload...>>) void Enter(TPayload... payload) {
        // The local reference keeps the state alive through its entry, even when the entry
        // moves the machine on.
        const std::shared_ptr<IState> state = Transition(&CreateOf<TState>);
        IPayloadedEnter<TPayload...>& entry = static_cast<TState&>(*state);
        entry.Enter(std::move(payload)...);
    }

protected:
    using StateCreator = std::unique_ptr<IState> (*)(IStatesFactory&, engine::ExtraArgs&);

    // Exit and replace the active state with one made by `create`; returns the new state.
    virtual std::shared_ptr<IState> Transition(StateCreator create) = 0;

private:
    template <typename TState>
    static std::unique_ptr<IState> CreateOf(IStatesFactory& factory, engine::ExtraArgs& args) {
        return factory.Create<TState>(args);
    }
};

}  // namespace game
