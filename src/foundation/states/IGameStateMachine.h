/*
 * Adds scene loading and a reboot to the transitions of the generic state machine.
 */
#pragma once

#include "foundation/states/IStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"

namespace game {

// The virtual base lets a class derive from this and from StateMachine with a single IStateMachine
// inside.
class IGameStateMachine : public virtual IStateMachine {
public:
    virtual void EnterLoadSceneState(LoadSceneParameters parameters) = 0;
    virtual void RebootGame() = 0;
};

}  // namespace game
