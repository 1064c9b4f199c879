#pragma once

#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/states/StateContracts.h"

namespace game::pending {

// The expedition states as stand-ins until that flow is built: each entry only logs
// "[<State>] entered (placeholder)".
void LogPlaceholderEntry(const IState& state);

class LoadExpeditionState : public IState,
                            public IEnter,
                            public IPayloadedEnter<ExpeditionZoneName, int, ExpeditionType> {
public:
    void Enter() override { LogPlaceholderEntry(*this); }
    void Enter(ExpeditionZoneName, int, ExpeditionType) override { LogPlaceholderEntry(*this); }
};

class BuildExpeditionState : public IState, public IEnter {
public:
    void Enter() override { LogPlaceholderEntry(*this); }
};

}  // namespace game::pending
