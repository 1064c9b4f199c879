/*
 * Answers questions about sight, clip length and target from the objects passed in and keeps no
 * state. A missing part gives a plain answer instead of an error.
 */
#include "combat/ai/AbilityUtils.h"

#include "combat/actors/ICombat.h"
#include "combat/ai/IAbilityOwner.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipTransition.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game::AbilityUtils {

namespace {
// Below this distance the direction becomes zero, which avoids dividing by a length near zero.
constexpr float kShortestDirection = 0.00001F;
constexpr float kBehindFace = 0.3F;
constexpr float kReach = 0.9F;
}  // namespace

bool CanSeeTarget(const IAbilityOwner& owner, const IDamageable& target) {
    const engine::Transform* self = owner.transform();
    const engine::Transform* other = target.GetTransform();
    if (self == nullptr || other == nullptr) {
        return false;
    }
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(owner.gameObject()->GetWorld());
    if (physics == nullptr) {
        return true;  // nothing can stand in between
    }
    const engine::Vector3 from = self->Position();
    const engine::Vector3 toTarget = other->Position() - from;
    const float distance = toTarget.Magnitude();
    const engine::Vector3 direction =
        distance > kShortestDirection ? toTarget / distance : engine::Vector3::zero;
    // The ray starts one unit up but keeps the direction between the two positions, so it runs
    // parallel to that line. For a target 10 units straight ahead it starts 0.3 behind the owner,
    // is 9 long and ends 8.7 ahead.
    const engine::Vector3 origin = from + engine::Vector3::up - self->Forward() * kBehindFace;
    engine::RaycastHit hit;
    if (!physics->Raycast(origin, direction, hit, distance * kReach, kSightBlockingLayers)) {
        return true;
    }
    // The hit counts as sight only if the collider sits on the target's own object; one on another
    // object, even a child, blocks the view.
    return hit.collider != nullptr && hit.collider->gameObject() == target.GetGameObject();
}

float ClipLength(const engine::ClipTransition& clip) {
    const engine::AnimationClip* asset = clip.clip.Get();
    return asset != nullptr ? asset->length : 0.0F;
}

IDamageable* CombatTarget(const IAbilityOwner& owner) {
    ICombat* combat = owner.Combat();
    IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    // A target without a transform counts as none, so callers may use the transform of a non-null
    // result.
    return target != nullptr && target->GetTransform() != nullptr ? target : nullptr;
}

}  // namespace game::AbilityUtils
