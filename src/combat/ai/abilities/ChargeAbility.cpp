/*
 * Drives a charge along the heading the owner had at the start. The start holds movement and plays
 * the preparation clip, whose completion sets the charging flag; from then on each update moves,
 * then damages, then looks for a wall. Reaching a wall writes the stun time and throws success.
 * The end clears the hit list, releases movement and stops an effect that is still held, so an
 * aborted charge leaves none of these behind.
 */
#include "combat/ai/abilities/ChargeAbility.h"

#include <algorithm>
#include <array>

#include "combat/actors/IActorStats.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {
constexpr float kChargeSpeed = 10.0F;  // metres per second
constexpr float kTurnDegreesPerSecond = 250.0F;
constexpr float kChargeKnockback = 10.0F;

// Goes through the transform's own world on each call, so no physics pointer is kept between
// frames.
engine::PhysicsWorld* PhysicsOf(const engine::Transform& transform) {
    return engine::PhysicsWorld::Of(transform.gameObject()->GetWorld());
}
}  // namespace

void ChargeAbility::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ChargeAbility::Construct);
}

void ChargeAbility::Construct(IShakeHandlerService& shakeHandlerService,
                              IDamageFacade& damageFacade, IPooledEffects& effects) {
    shakeHandlerService_ = &shakeHandlerService;
    damageFacade_ = &damageFacade;
    effects_ = &effects;
}

void ChargeAbility::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        movement_.Fetch(*view);
        // Stats are fetched once, on awake. Without them the charge still runs and ends at a wall
        // but damages no one.
        stats_ = view->Get<IActorStats>();
    }
}

void ChargeAbility::OnStart() {
    AbilityNode::OnStart();
    isCharging_ = false;
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // Paired with Release in OnEnd.
    movement_.Hold();
    const engine::Vector3 forward = AbilityOwner()->transform()->Forward();
    // Height is dropped so the charge stays level, and the heading is not read again: the charger
    // does not steer towards anyone.
    targetDirection_ = {forward.x, 0.0F, forward.z};
    IAnimationEventHandler* handler =
        AbilityOwner()->PlayAnimation(Config()->chargePrepareAnimation);
    // With no handler there is no completion to wait for, so the charge begins at once; otherwise
    // the flag would stay false and the node would not move.
    if (handler == nullptr) {
        Charge();
        return;
    }
    handler->OnComplete([this] { Charge(); });
}

void ChargeAbility::Charge() {
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    isCharging_ = true;
    AbilityOwner()->PlayAnimation(Config()->chargeLoopAnimation);
    if (effects_ != nullptr && !Config()->chargeVfx.Empty()) {
        engine::Transform* charger = AbilityOwner()->transform();
        chargeVfxInstance_ =
            effects_->PlayPooled(Config()->chargeVfx.Key(), charger->Position(), charger);
    }
}

TaskStatus ChargeAbility::OnUpdate() {
    if (!isCharging_ || Config() == nullptr || AbilityOwner() == nullptr) {
        return AbilityNode::OnUpdate();
    }
    // Moving comes first, so the touch and wall tests use the new position, and targets touched on
    // the step that meets the wall are still hit.
    Move(engine::Time::DeltaTime());
    HitTouchedTargets();
    if (HitsWall()) {
        if (chargeVfxInstance_ != nullptr) {
            chargeVfxInstance_->Put();
            // Resetting the pointer keeps OnEnd from stopping an effect that was already put back.
            chargeVfxInstance_.reset();
        }
        if (shakeHandlerService_ != nullptr) {
            shakeHandlerService_->Shake(Config()->stunShakeConfig.Get(),
                                        AbilityOwner()->transform()->Position(), nullptr);
        }
        // Written before success is thrown, so the value is in place when the tree moves on.
        stunDuration.SetValue(Config()->stunDuration);
        ThrowSuccess();
    }
    return AbilityNode::OnUpdate();
}

void ChargeAbility::Move(float dt) {
    engine::Transform& transform = *AbilityOwner()->transform();
    // The goal lies at most 1 m ahead and caps the step: a frame of 0.02 s moves 0.2 m, and one
    // longer than 0.1 s still moves no more than 1 m.
    const engine::Vector3 goal = transform.Position() + targetDirection_;
    transform.SetPosition(
        engine::Vector3::MoveTowards(transform.Position(), goal, kChargeSpeed * dt));
    Helper::LookAtLerp(transform, goal, kTurnDegreesPerSecond * dt);
}

void ChargeAbility::HitTouchedTargets() {
    engine::Transform& transform = *AbilityOwner()->transform();
    engine::PhysicsWorld* physics = PhysicsOf(transform);
    if (physics == nullptr || damageFacade_ == nullptr || stats_ == nullptr) {
        return;
    }
    IDamageable* owner = AbilityOwner()->Owner();
    const engine::Vector3 position = transform.Position();
    for (engine::Collider* collider : physics->OverlapSphere(position, Config()->damageRadius)) {
        auto* target =
            collider != nullptr ? collider->gameObject()->GetComponent<IDamageable>() : nullptr;
        // The list lasts for the whole charge, so a target with several colliders, or one touched
        // over many frames, is damaged once. The charger's own collider is skipped through
        // `owner`.
        if (target == nullptr || target == owner ||
            std::find(damageables_.begin(), damageables_.end(), target) != damageables_.end()) {
            continue;
        }
        damageables_.push_back(target);
        // Pushed away from the charger, not along its heading.
        damageFacade_->ApplyDamage(DamageArgs(
            stats_->GetDamage(Config()->damageMultiplier), owner, target, kChargeKnockback, 0.0F,
            position, nullptr, DamageType::Bullet, false, DamageSoundType::ChargeAbility));
    }
}

bool ChargeAbility::HitsWall() const {
    const engine::Transform& transform = *AbilityOwner()->transform();
    engine::PhysicsWorld* physics = PhysicsOf(transform);
    // No physics world counts as no wall, so the charge goes on.
    if (physics == nullptr) {
        return false;
    }
    // One slot is enough, since only whether anything was found matters.
    std::array<engine::Collider*, 1> hitColliders{};
    // The sphere is centred 1 m ahead with a radius of 0.8 m, so it covers 0.2 m to 1.8 m in front
    // of the charger's position.
    return physics->OverlapSphereNonAlloc(transform.Position() + transform.Forward(),
                                          CHARGE_WALL_HIT_DISTANCE, hitColliders,
                                          WALL_LAYER_MASK) > 0;
}

void ChargeAbility::OnEnd() {
    AbilityNode::OnEnd();
    isCharging_ = false;
    // Cleared here so that the next charge can hit the same targets again.
    damageables_.clear();
    movement_.Release();
    if (chargeVfxInstance_ != nullptr) {
        chargeVfxInstance_->Stop();
        chargeVfxInstance_.reset();
    }
}

}  // namespace game
