/*
 * Turns the colliders of a physics overlap query into a list of damageable targets. Both searches
 * build a shape, query all layers including triggers, and pass the hits through the same
 * collector, which they give their own extra condition.
 */
#include "combat/damage/BlastTargets.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game::BlastTargets {
namespace {

// Directions up to this length count as having none, which avoids normalizing a vector close to
// zero.
constexpr float kShortestDirection = 0.00001F;

template <typename Accept>
std::vector<IDamageable*> Collect(const std::vector<engine::Collider*>& colliders,
                                  const IDamageable* owner, Accept accept) {
    std::vector<IDamageable*> targets;
    for (const engine::Collider* collider : colliders) {
        auto* target = collider->gameObject()->GetComponent<IDamageable>();
        // A target with several colliders on its object turns up once for each, so the list built
        // so far is searched and the first find keeps its place.
        if (target == nullptr || target == owner || !target->Alive() || !accept(*target) ||
            std::ranges::find(targets, target) != targets.end()) {
            continue;
        }
        targets.push_back(target);
    }
    return targets;
}

}  // namespace

std::vector<IDamageable*> InRange(const engine::PhysicsWorld& physics, const IDamageable* owner,
                                  const engine::Vector3& position, float radius,
                                  Team excludeTeams) {
    const auto outside = static_cast<int>(excludeTeams);
    return Collect(
        physics.OverlapSphere(position, radius, engine::kAllLayers, engine::QueryTriggers::Collide),
        owner, [&](const IDamageable& target) {
            // Teams are bit flags: with 1 excluded, a team of 1 leaves 0 and is spared, while a
            // team of 3 leaves 2 and is hit. A team of 0 has no flag left and is skipped too.
            return (static_cast<int>(target.Team()) & ~outside) != 0;
        });
}

std::vector<IDamageable*> InRectangle(const engine::PhysicsWorld& physics, const IDamageable* owner,
                                      const engine::Vector3& pivot,
                                      const engine::Vector3& direction, float distance,
                                      float width) {
    const engine::Vector3 forward =
        direction.Magnitude() > kShortestDirection ? direction.Normalized() : engine::Vector3::zero;
    // Without a usable direction the box stays unrotated and is centred on the pivot instead of
    // starting there.
    const engine::Quaternion turn = forward == engine::Vector3::zero
                                        ? engine::Quaternion::identity
                                        : engine::Quaternion::LookRotation(forward);
    // The length lies along local z, the axis LookRotation points forward. A distance of 10 and a
    // width of 2 give half extents (1, 1, 5) around a centre 5 ahead, so the box covers 0 to 10.
    const engine::Vector3 halfExtents{width * 0.5F, width * 0.5F, distance * 0.5F};
    return Collect(physics.OverlapBox(pivot + forward * (distance * 0.5F), halfExtents, turn,
                                      engine::kAllLayers, engine::QueryTriggers::Collide),
                   owner, [](const IDamageable&) { return true; });
}

}  // namespace game::BlastTargets
