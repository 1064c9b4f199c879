#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/behaviour/SharedVariable.h"
#include "foundation/contracts/combat/Team.h"

namespace game {

// The team flags a tree's target scanning looks for, shared across its tasks ("team").
using SharedTeam = engine::behaviour::SharedVariable<Team>;
// A clip shared across a tree's tasks ("clipTransition").
using SharedClipTransition = engine::behaviour::SharedVariable<engine::ClipTransition>;

}  // namespace game
