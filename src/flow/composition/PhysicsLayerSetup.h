#pragma once

namespace engine {
class PhysicsWorld;
}

namespace game {

// The layer of the enemies' ragdoll limbs, set on their templates. No other object uses it.
inline constexpr int kRagdollLimbLayer = 13;

// Which physics layers ignore each other: every layer of a loot drop passes through ragdoll
// limbs, so a drop thrown from inside a falling body flies as it would alone and leaves the
// body lying. Every other pair of layers collides.
void ApplyPhysicsLayerSetup(engine::PhysicsWorld& physics);

}  // namespace game
