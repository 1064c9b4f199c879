#pragma once

#include "engine/di/Declarations.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/states/StateContracts.h"

namespace game {

// The boot flow's states as stand-ins until that flow is built: each entry only logs
// "[<State>] entered (placeholder)".
void LogPlaceholderEntry(const IState& state);

class BootstrapState : public IState, public IEnter, public IExit {
public:
    void Enter() override { LogPlaceholderEntry(*this); }
    void Exit() override {}
};

class LoadSceneState : public IState, public IPayloadedEnter<LoadSceneParameters>, public IExit {
public:
    void Enter(LoadSceneParameters) override { LogPlaceholderEntry(*this); }
    void Exit() override {}
};

class RebootGameState : public IState, public IEnter, public IPayloadedEnter<bool> {
public:
    void Enter() override { Enter(false); }
    void Enter(bool) override { LogPlaceholderEntry(*this); }
};

}  // namespace game
