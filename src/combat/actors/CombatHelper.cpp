/*
 * Answers area queries for combat: who is inside a sphere, a view cone or a box. Each query takes
 * the overlapping colliders from the physics world, lets LiveOtherOf drop the owner and the dead,
 * and puts the rest to a test of its own. Nothing is stored between calls, and a world without
 * physics gives an empty list or null.
 */
#include "combat/actors/CombatHelper.h"

#include <algorithm>
#include <cmath>

#include "combat/actors/ActorView.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

namespace {

using Accept = std::function<bool(IDamageable&)>;

// The collider's damageable if it is alive and not the owner.
IDamageable* LiveOtherOf(const engine::Collider& collider, const IDamageable* owner) {
    auto* candidate = collider.gameObject()->GetComponent<IDamageable>();
    return candidate != nullptr && candidate != owner && candidate->Alive() ? candidate : nullptr;
}

// The damageables of the colliders, each once, in the colliders' order.
std::vector<IDamageable*> Collect(const std::vector<engine::Collider*>& colliders,
                                  const IDamageable* owner, const Accept& accept) {
    std::vector<IDamageable*> found;
    for (const engine::Collider* collider : colliders) {
        IDamageable* candidate = LiveOtherOf(*collider, owner);
        // An actor with several colliders turns up once for each of them, and the search through
        // `found` keeps the first. The accept test comes last, so a candidate already listed isn't
        // measured again.
        if (candidate != nullptr &&
            std::find(found.begin(), found.end(), candidate) == found.end() && accept(*candidate)) {
            found.push_back(candidate);
        }
    }
    return found;
}

// What Collect would list first, without asking the colliders after it.
IDamageable* First(const std::vector<engine::Collider*>& colliders, const IDamageable* owner,
                   const Accept& accept) {
    // One match is enough, so no list is built and no duplicates need sorting out.
    for (const engine::Collider* collider : colliders) {
        IDamageable* candidate = LiveOtherOf(*collider, owner);
        if (candidate != nullptr && accept(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

// Teams are treated as bit flags: the result is true when `team` has no bit outside `allowed`.
// With allowed 0b011, team 0b001 passes and 0b101 fails; a team without bits passes whatever is
// allowed.
bool AllFlagsAmong(Team team, Team allowed) {
    return (static_cast<int>(team) & ~static_cast<int>(allowed)) == 0;
}

std::vector<engine::Collider*> InSphere(const engine::World& world, const engine::Vector3& position,
                                        float radius) {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world);
    return physics != nullptr ? physics->OverlapSphere(position, radius)
                              : std::vector<engine::Collider*>{};
}

}  // namespace

std::vector<IDamageable*> CombatHelper::GetTargetsInRangeWithCustomArgs(
    const engine::World& world, const IDamageable* owner, const engine::Vector3& position,
    float radius, const TeamPredicate& validateTeam) {
    return Collect(InSphere(world, position, radius), owner,
                   [&](IDamageable& candidate) { return validateTeam(candidate.Team()); });
}

std::vector<IDamageable*> CombatHelper::GetTargetsInRangeByTeam(const engine::World& world,
                                                                const IDamageable* owner,
                                                                const engine::Vector3& position,
                                                                float radius, Team canAttackTeams) {
    return GetTargetsInRangeWithCustomArgs(world, owner, position, radius, [=](Team team) {
        return AllFlagsAmong(team, canAttackTeams);
    });
}

IDamageable* CombatHelper::GetFirstTargetInRangeByTeam(const engine::World& world,
                                                       const IDamageable* owner,
                                                       const engine::Vector3& position,
                                                       float radius, Team canAttackTeams) {
    // First means first in the order of the physics query; nothing here sorts by distance.
    return First(InSphere(world, position, radius), owner, [=](IDamageable& candidate) {
        return AllFlagsAmong(candidate.Team(), canAttackTeams);
    });
}

std::vector<IDamageable*> CombatHelper::GetTargetsInRange(const engine::World& world,
                                                          const IDamageable* owner,
                                                          const engine::Vector3& position,
                                                          float radius, Team excludeTeams) {
    return GetTargetsInRangeWithCustomArgs(world, owner, position, radius, [=](Team team) {
        // One bit outside the excluded set is enough to pass: excluding 0b001 drops team 0b001 but
        // keeps 0b011. A team without bits is dropped here, whereas the queries by allowed teams
        // accept it.
        return (static_cast<int>(team) & ~static_cast<int>(excludeTeams)) != 0;
    });
}

std::vector<IDamageable*> CombatHelper::GetTargetsInFOV(const ActorView& owner, float radius,
                                                        float fov) {
    IDamageable* self = nullptr;
    owner.TryGet(self);
    // An owner without a damageable counts as Team::Enemy, so its query skips that team; self
    // stays null then, and no candidate is left out as the owner.
    const Team ownTeam = self != nullptr ? self->Team() : Team::Enemy;
    const engine::Transform& pose = *owner.transform();
    const engine::Vector3 origin = pose.Position();
    const engine::Vector3 forward = pose.Forward();
    return Collect(InSphere(owner.GetWorld(), origin, radius), self, [&](IDamageable& candidate) {
        // Whole values are compared here, not bits, so a candidate that shares just some flags
        // with the owner's team is still a target.
        if (candidate.Team() == ownTeam || candidate.Team() == Team::Neutral) {
            return false;
        }
        const engine::Vector3 toCandidate = candidate.GetTransform()->Position() - origin;
        // Close candidates count whatever the angle, even behind the owner. The distance runs
        // between the two transform positions, not to the collider that was hit.
        if (toCandidate.Magnitude() < kCloseDistance) {
            return true;
        }
        // The sign only tells the side, so fabs treats left and right alike. The strict test is
        // against half the field: with fov 90, a candidate at 45 degrees to either side is already
        // out. The clamp lifts small angles to kMinimumAngle, so a fov of twice that or less
        // matches nobody beyond the close distance.
        const float angle = engine::Mathf::Clamp(
            std::fabs(engine::Vector3::SignedAngle(forward, toCandidate, engine::Vector3::up)),
            kMinimumAngle, 360.0F);
        return angle < fov / 2.0F;
    });
}

std::vector<IDamageable*> CombatHelper::GetTargetsInRectangle(const engine::World& world,
                                                              const IDamageable* owner,
                                                              const engine::Vector3& pivot,
                                                              const engine::Vector3& direction,
                                                              float distance, float width) {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(world);
    if (physics == nullptr) {
        return {};
    }
    // A direction of length 0.00001 or less counts as none: the box then keeps the identity
    // rotation and is centred on the pivot instead of lying ahead of it.
    const engine::Vector3 along =
        direction.Magnitude() > 0.00001F ? direction.Normalized() : engine::Vector3::zero;
    const engine::Quaternion look = along == engine::Vector3::zero
                                        ? engine::Quaternion::identity
                                        : engine::Quaternion::LookRotation(along);
    // The box is given by its centre and half sizes, so it is moved half its length forward to
    // begin at the pivot. With the pivot at the origin, direction +z, distance 6 and width 2, the
    // centre is at z 3, the half sizes are 1, 1 and 3, and it covers z 0 to 6. The width also
    // serves as the height.
    const engine::Vector3 center = pivot + along * (distance / 2.0F);
    const engine::Vector3 halfExtents{width / 2.0F, width / 2.0F, distance / 2.0F};
    // Every team is accepted, so the owner's allies are in the result too and a caller that wants
    // only enemies has to filter it.
    return Collect(physics->OverlapBox(center, halfExtents, look), owner,
                   [](IDamageable&) { return true; });
}

}  // namespace game
