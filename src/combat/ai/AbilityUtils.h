#pragma once

#include "engine/physics/Layers.h"

namespace engine {
struct ClipTransition;
}  // namespace engine

namespace game {

class IAbilityOwner;
class IDamageable;

namespace AbilityUtils {

// The layers that hide a target: 0, 8 (the player), 14 and 17 (walls that stop charges).
inline constexpr engine::LayerMask kSightBlockingLayers = 147713;

// Whether the owner sees the target: one ray from the owner's head, a little behind its
// face, towards the target, 0.9 of the way; nothing in between, or the target's own
// collider met first.
bool CanSeeTarget(const IAbilityOwner& owner, const IDamageable& target);
// The clip's length in seconds; 0 without a clip.
float ClipLength(const engine::ClipTransition& clip);
// The owner's combat target while its object lives; null otherwise.
IDamageable* CombatTarget(const IAbilityOwner& owner);

}  // namespace AbilityUtils
}  // namespace game
