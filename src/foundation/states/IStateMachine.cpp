/*
 * Defines the virtual destructor of the state machine interface out of line.
 */
#include "foundation/states/IStateMachine.h"

namespace game {

IStateMachine::~IStateMachine() = default;

}  // namespace game
