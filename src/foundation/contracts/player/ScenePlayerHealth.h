#pragma once

#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/utils/SceneInstance.h"

namespace game {

struct ScenePlayerHealthRole;

// The current scene player's health as readers outside the player see it (the HUD's damage
// flash). The player claims it while it lives; a destroyed one reads as absent.
using ScenePlayerHealth = SceneInstance<IActorHealth, ScenePlayerHealthRole>;

}  // namespace game
