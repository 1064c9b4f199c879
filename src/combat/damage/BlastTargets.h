#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/contracts/combat/Team.h"

namespace engine {
class PhysicsWorld;
}  // namespace engine

namespace game {

class IDamageable;

// The living damageables that one overlap query finds around a blast, each once, in the
// physics engine's order, never the owner.
namespace BlastTargets {

// In the sphere, those whose team has a flag outside `excludeTeams` (the owner's team, so a
// blast spares its side).
std::vector<IDamageable*> InRange(const engine::PhysicsWorld& physics, const IDamageable* owner,
                                  const engine::Vector3& position, float radius, Team excludeTeams);
// In the box that starts at the pivot and runs `distance` along the direction, `width` wide
// and high; every team.
std::vector<IDamageable*> InRectangle(const engine::PhysicsWorld& physics, const IDamageable* owner,
                                      const engine::Vector3& pivot,
                                      const engine::Vector3& direction, float distance,
                                      float width);

}  // namespace BlastTargets
}  // namespace game
