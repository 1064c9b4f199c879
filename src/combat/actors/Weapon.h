#pragma once

#include "combat/actors/ActorComponent.h"

namespace game {

// A weapon an enemy carries.
class Weapon : public ActorComponent {};

}  // namespace game
