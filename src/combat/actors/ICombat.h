#pragma once

#include "combat/actors/IActorComponent.h"

namespace game {

// An actor's targeting and attacks; switched off it neither looks for targets nor attacks.
class ICombat : public virtual IActorComponent {};

}  // namespace game
