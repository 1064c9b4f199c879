#pragma once

#include "engine/di/ExtraArgs.h"
#include "foundation/states/StateMachine.h"

namespace game {

// One gamble chest's machine; its states take the chest as entry payload and this machine as
// their first constructor argument. The chest ticks it while its object is active.
class WorldGambleChestStateMachine final : public StateMachine {
public:
    explicit WorldGambleChestStateMachine(IStatesFactory& statesFactory)
        : StateMachine(statesFactory) {}
    ~WorldGambleChestStateMachine() override;

protected:
    engine::ExtraArg SelfArgument() override { return engine::ExtraArg::ByRef(*this); }
};

}  // namespace game
