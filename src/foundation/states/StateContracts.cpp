/*
 * Defines the virtual destructors of the non-template state contracts out of line.
 */
#include "foundation/states/StateContracts.h"

namespace game {

IState::~IState() = default;

IEnter::~IEnter() = default;

IExit::~IExit() = default;

}  // namespace game
