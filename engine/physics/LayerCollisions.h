#pragma once

namespace engine {

class PhysicsWorld;

// Which layers' colliders touch in a physics world. Every pair of layers collides until told
// to ignore each other; the rule is symmetric and read at each step, so it follows layer
// changes at once. An ignored pair neither touches nor pushes: rigid bodies pass through each
// other, a character controller moves through, and no collision callback is raised. Triggers
// and queries are not ruled by it: they see every layer their masks name. A layer outside
// 0..31 is refused with a logged error.
void IgnoreLayerCollision(PhysicsWorld& physics, int first, int second, bool ignore = true);
bool LayersCollide(const PhysicsWorld& physics, int first, int second);

}  // namespace engine
