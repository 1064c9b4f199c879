#pragma once

#include "combat/actors/IActorComponent.h"

namespace game {

// An actor's path following; switched off stops it.
class IAINavigation : public virtual IActorComponent {};

}  // namespace game
