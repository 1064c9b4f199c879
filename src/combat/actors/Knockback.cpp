/*
 * Turns a damage event into a short sideways move of the actor's transform. OnHit derives distance
 * and direction from the hit, lets CheckKnockbackDistance shorten the push, holds navigation and
 * locomotion, and starts a tween whose completion calls EndPush to release them.
 */
#include "combat/actors/Knockback.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorLocomotion.h"
#include "config/records/ActorConfigs.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void Knockback::Describe(engine::Schema<Knockback>& s) {
    s.Field("knockbackCollisionLayers", &Knockback::knockbackCollisionLayers);
}

void Knockback::OnInit(ActorView& actorView) {
    actorHealth_ = actorView.Get<IActorHealth>();
    collider_ = GetComponent<engine::Collider>();
    config_ = actorView.GetConfig<CharacterConfig>();
    if (actorHealth_ != nullptr) {
        hit_ = engine::ScopedSubscription(actorHealth_->OnDamageTaken(),
                                          [this](const DamageArgs& hit) { OnHit(hit); });
    }
}

// Triggers (camera areas, pickups) are no walls: only solid colliders stop a push.
float Knockback::CheckKnockbackDistance(const engine::Vector3& direction, float distance) const {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    // With no physics world, no collider or an empty layer mask there is nothing to test against,
    // so the push keeps its full length.
    if (physics == nullptr || collider_ == nullptr || knockbackCollisionLayers == 0) {
        return distance;
    }
    const engine::Bounds bounds = collider_->WorldBounds();
    // An actor already overlapping a blocking collider is not moved at all.
    if (physics->CheckBox(bounds.Center(), bounds.Extents(), engine::Quaternion::identity,
                          knockbackCollisionLayers, engine::QueryTriggers::Ignore)) {
        return 0.0F;
    }
    // A zero direction cannot be swept; OnHit moves nowhere with it, whatever distance is
    // returned.
    if (direction.SqrMagnitude() <= 0.0F) {
        return distance;
    }
    // The collider's own box is swept, so the push ends with the actor touching the wall rather
    // than half inside it.
    engine::RaycastHit hit;
    if (physics->BoxCast(bounds.Center(), bounds.Extents(), direction.Normalized(), hit,
                         transform()->Rotation(), distance, knockbackCollisionLayers,
                         engine::QueryTriggers::Ignore)) {
        return hit.distance;
    }
    return distance;
}

void Knockback::OnHit(const DamageArgs& hit) {
    const float resistance = config_ != nullptr ? config_->knockBackResistance : 0.0F;
    // A force of 4 against a resistance of 0.25 pushes 3; a resistance of 1 or more leaves nothing
    // and ends the hit here. The negated comparison also turns away NaN.
    const float distance = hit.knockbackForce * (1.0F - resistance);
    if (!(distance > 0.0F)) {
        return;
    }
    engine::Vector3 direction = transform()->Position() - hit.damageOrigin;
    direction = direction.Magnitude() > 0.00001F ? direction.Normalized() : engine::Vector3::zero;
    // Flattened after normalising, so a height difference shortens the push: an offset of (3, 4,
    // 0) becomes (0.6, 0, 0), and a distance of 5 moves the actor 3.
    direction.y = 0.0F;
    const float finalDistance = CheckKnockbackDistance(direction, distance);

    ActorView* view = GetActorView();
    IAINavigation* navigation = nullptr;
    IActorLocomotion* locomotion = nullptr;
    if (view != nullptr) {
        view->TryGet(navigation);
        view->TryGet(locomotion);
    }
    if (navigation != nullptr) {
        navigation->Stop();
        navigation->SetRotationSpeed(0.0F);
    }
    if (locomotion != nullptr) {
        locomotion->PauseLocomotion(true);
    }
    engine::Transform& self = *transform();
    // A tween still moving this transform would fight the new one, so it is killed before the
    // start position is read. The new push's completion then releases the navigation and
    // locomotion.
    engine::TweenManager::Current().KillTarget(&self, false);
    const engine::Vector3 from = self.Position();
    const engine::Vector3 to{from.x + direction.x * finalDistance, from.y,
                             from.z + direction.z * finalDistance};
    engine::DoMove(self, to, kPushDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, alive = Watch()] {
            // The tween may finish after this part is gone, so the watch is tested before any
            // member is touched.
            if (!alive.Expired()) {
                EndPush();
            }
        });
    // Set only for hits that got past the resistance check, though a push blocked down to zero
    // still counts. The flag stays set until SetIsKnocked clears it.
    if (hit.damageType == DamageType::Explosive) {
        isKnocked_ = true;
    }
}

// The navigation stays stopped until the behaviour gives it a new destination.
void Knockback::EndPush() {
    ActorView* view = GetActorView();
    if (view == nullptr) {
        return;
    }
    IAINavigation* navigation = nullptr;
    IActorLocomotion* locomotion = nullptr;
    if (view->TryGet(navigation)) {
        navigation->ResetRotationSpeed();
    }
    if (view->TryGet(locomotion)) {
        locomotion->PauseLocomotion(false);
    }
}

}  // namespace game
