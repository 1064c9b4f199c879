#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/math/Vector2.h"
#include "foundation/states/IProcessable.h"
#include "foundation/states/StateContracts.h"
#include "foundation/states/StateMachine.h"

namespace game {

class IInputService;
class SnapScrollWidget;
struct SnapScrollData;

// The carousel's machine: a fresh state for every move, all sharing the view's data.
class SnapScrollViewStateMachine final : public StateMachine {
public:
    using Deps = engine::Deps<IStatesFactory>;
    using StateMachine::StateMachine;
    ~SnapScrollViewStateMachine() override;

    void Setup(SnapScrollData& data);

protected:
    engine::ExtraArg SelfArgument() override { return engine::ExtraArg::ByRef(*this); }
};

// Resting; a horizontal touch drag past the threshold starts a scroll, a click a glide.
class SnappedState final : public IState,
                           public IPayloadedEnter<SnapScrollData*>,
                           public IExit,
                           public IProcessable {
public:
    using Deps = engine::Deps<SnapScrollViewStateMachine>;
    explicit SnappedState(SnapScrollViewStateMachine& machine) : machine_(machine) {}
    ~SnappedState() override;
    void Enter(SnapScrollData* data) override;
    void Exit() override;
    void Process(float& deltaTime) override;

private:
    SnapScrollViewStateMachine& machine_;
    SnapScrollData* data_ = nullptr;
    std::vector<engine::ScopedSubscription> clicks_;
    bool touchBegan_ = false;
    engine::Vector2 touchStart_;
};

// The finger drags the content through the scroll rect until the tap is released.
class ScrollingState final : public IState,
                             public IPayloadedEnter<SnapScrollData*>,
                             public IProcessable {
public:
    using Deps = engine::Deps<SnapScrollViewStateMachine, IInputService>;
    ScrollingState(SnapScrollViewStateMachine& machine, IInputService& input)
        : machine_(machine), input_(input) {}
    ~ScrollingState() override;
    void Enter(SnapScrollData* data) override;
    void Process(float& deltaTime) override;

private:
    SnapScrollViewStateMachine& machine_;
    IInputService& input_;
    SnapScrollData* data_ = nullptr;
    float pitch_ = 0.0F;
};

// Coasting after the release until the speed has halved.
class MovingState final : public IState,
                          public IPayloadedEnter<SnapScrollData*>,
                          public IProcessable {
public:
    static constexpr float magnitudeSmoothingMultiplier = 0.5F;
    using Deps = engine::Deps<SnapScrollViewStateMachine>;
    explicit MovingState(SnapScrollViewStateMachine& machine) : machine_(machine) {}
    ~MovingState() override;
    void Enter(SnapScrollData* data) override;
    void Process(float& deltaTime) override;

private:
    SnapScrollViewStateMachine& machine_;
    SnapScrollData* data_ = nullptr;
    float stopSpeed_ = 0.0F;
    float pitch_ = 0.0F;
};

// Pulls the content onto the nearest element, faster every frame.
class SnappingInProgressState final : public IState,
                                      public IPayloadedEnter<SnapScrollData*>,
                                      public IProcessable {
public:
    using Deps = engine::Deps<SnapScrollViewStateMachine>;
    explicit SnappingInProgressState(SnapScrollViewStateMachine& machine) : machine_(machine) {}
    ~SnappingInProgressState() override;
    void Enter(SnapScrollData* data) override;
    void Process(float& deltaTime) override;

private:
    SnapScrollViewStateMachine& machine_;
    SnapScrollData* data_ = nullptr;
    float snapSpeed_ = 0.0F;
    float pitch_ = 0.0F;
};

// Works out where a chosen element rests and glides there.
class MoveToSpecificElementState final
    : public IState,
      public IPayloadedEnter<SnapScrollData*, SnapScrollWidget*> {
public:
    using Deps = engine::Deps<SnapScrollViewStateMachine>;
    explicit MoveToSpecificElementState(SnapScrollViewStateMachine& machine) : machine_(machine) {}
    ~MoveToSpecificElementState() override;
    void Enter(SnapScrollData* data, SnapScrollWidget* widget) override;

private:
    SnapScrollViewStateMachine& machine_;
};

// Glides the content to a place over the click duration on unscaled time.
class MoveToElementState final : public IState, public IPayloadedEnter<SnapScrollData*, float> {
public:
    using Deps = engine::Deps<SnapScrollViewStateMachine>;
    explicit MoveToElementState(SnapScrollViewStateMachine& machine) : machine_(machine) {}
    ~MoveToElementState() override;
    void Enter(SnapScrollData* data, float targetX) override;

private:
    SnapScrollViewStateMachine& machine_;
};

}  // namespace game
