#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/contracts/combat/Team.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class ActorView;
class IDamageable;

// The area queries with which attacks, blasts and scanners find what they may hit: every
// collider met (all layers, in the physics engine's order) counts once per damageable object
// that carries it, never the owner and never a dead one. The world is the scene whose physics
// is asked.
class CombatHelper {
public:
    using TeamPredicate = std::function<bool(Team)>;

    static std::vector<IDamageable*> GetTargetsInRangeWithCustomArgs(
        const engine::World& world, const IDamageable* owner, const engine::Vector3& position,
        float radius, const TeamPredicate& validateTeam);
    // Candidates whose every team flag is among canAttackTeams.
    static std::vector<IDamageable*> GetTargetsInRangeByTeam(const engine::World& world,
                                                             const IDamageable* owner,
                                                             const engine::Vector3& position,
                                                             float radius, Team canAttackTeams);
    // The first GetTargetsInRangeByTeam would list, or none: for a scanner that takes one.
    static IDamageable* GetFirstTargetInRangeByTeam(const engine::World& world,
                                                    const IDamageable* owner,
                                                    const engine::Vector3& position, float radius,
                                                    Team canAttackTeams);
    // Candidates with a team flag outside excludeTeams.
    static std::vector<IDamageable*> GetTargetsInRange(const engine::World& world,
                                                       const IDamageable* owner,
                                                       const engine::Vector3& position,
                                                       float radius, Team excludeTeams);
    // Foes (not of the owner's team, not neutral) within `radius` that are nearer than 0.5 or
    // less than fov / 2 degrees off the owner's forward, straight ahead counting as 5.
    static std::vector<IDamageable*> GetTargetsInFOV(const ActorView& owner, float radius,
                                                     float fov);
    // Everything in the box from `pivot` reaching `distance` along `direction`, `width` wide
    // and high; no team filter.
    static std::vector<IDamageable*> GetTargetsInRectangle(const engine::World& world,
                                                           const IDamageable* owner,
                                                           const engine::Vector3& pivot,
                                                           const engine::Vector3& direction,
                                                           float distance, float width);

    static constexpr float kCloseDistance = 0.5F;
    static constexpr float kMinimumAngle = 5.0F;
};

}  // namespace game
