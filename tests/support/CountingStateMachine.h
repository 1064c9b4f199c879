/*
 * Stays without an active state whatever is asked of it: scene loads and transitions are dropped,
 * and a reboot request only raises a public counter. The enter and exit events can be subscribed
 * to, but nothing here raises them.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "foundation/states/IGameStateMachine.h"

namespace test_support {

// A state machine that enters nothing and counts the reboots asked of it.
class CountingStateMachine final : public game::IGameStateMachine {
public:
    game::IState* ActiveState() const override { return nullptr; }
    engine::Event<game::IState*>& OnStateEnter() override { return enter_; }
    engine::Event<game::IState*>& OnStateExit() override { return exit_; }
    void EnterLoadSceneState(game::LoadSceneParameters) override {}
    void RebootGame() override { ++reboots; }

    int reboots = 0;

protected:
    std::shared_ptr<game::IState> Transition(StateCreator) override { return nullptr; }

private:
    engine::Event<game::IState*> enter_;
    engine::Event<game::IState*> exit_;
};

}  // namespace test_support
