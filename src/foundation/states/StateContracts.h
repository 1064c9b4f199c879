#pragma once

#include <memory>

namespace game {

// Marks a class as a state. States are shared: the machine drops the one it leaves, while a
// task or callback of that state may keep it alive through shared_from_this().
class IState : public std::enable_shared_from_this<IState> {
public:
    virtual ~IState();
};

// Entry without payload.
class IEnter {
public:
    virtual ~IEnter();
    virtual void Enter() = 0;
};

// Called when the machine leaves the state.
class IExit {
public:
    virtual ~IExit();
    virtual void Exit() = 0;
};

// Entry with one to three values, passed by value.
template <typename... TPayload>
class IPayloadedEnter {
    static_assert(sizeof...(TPayload) >= 1 && sizeof...(TPayload) <= 3);

public:
    virtual ~IPayloadedEnter() = default;
    virtual void Enter(TPayload... payload) = 0;
};

}  // namespace game
