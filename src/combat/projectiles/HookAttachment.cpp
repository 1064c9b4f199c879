/*
 * Runs a hook's flight from launch to its return to the pool. The projectile's activation event
 * links it to the owner's HookWeapon and hides the model in the hand, and Process then keeps the
 * rope and the facing up to date. OnImpact freezes the hook and reports to the weapon, through
 * which TargetPull or FailPull is called. Both move the hook back to the hand and pool it, and
 * both read the impact stored in hitInfo_, so they belong after an impact.
 */
#include "combat/projectiles/HookAttachment.h"

#include <cmath>
#include <utility>

#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/HookWeapon.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectileMath.h"
#include "config/balance/BalanceMath.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {
namespace {

constexpr float kFlySoundFade = 0.2F;

// A pooled copy of the effect at the point, looking along `forward`; its transform, if any.
engine::Transform* PlayEffect(const engine::Ref<IPooledParticleEffect>& effect,
                              const engine::Vector3& at, const engine::Vector3& forward) {
    IPooledParticleEffect* shown = effect.Get();
    engine::Transform* copy = shown != nullptr ? shown->PlayCopyUntilDisabled(at) : nullptr;
    if (copy != nullptr) {
        ProjectileMath::LookAlong(*copy, forward);
    }
    return copy;
}

}  // namespace

void HookAttachment::Describe(engine::Schema<HookAttachment>& s) {
    s.Field("affectedLayers", &HookAttachment::affectedLayers);
    s.Field("lineRenderer", &HookAttachment::lineRenderer);
    s.Field("hitEffect", &HookAttachment::hitEffect);
    s.Field("wallPullEffect", &HookAttachment::wallPullEffect);
    s.Field("wallPullCrackEffect", &HookAttachment::wallPullCrackEffect);
    s.Field("starsEffect", &HookAttachment::starsEffect);
    s.Field("crackSound", &HookAttachment::crackSound);
    s.Field("pullSound", &HookAttachment::pullSound);
    s.Field("impactSound", &HookAttachment::impactSound);
    s.Field("flySound", &HookAttachment::flySound);
    s.Field("activateSound", &HookAttachment::activateSound);
}

void HookAttachment::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HookAttachment::Construct);
}

void HookAttachment::Construct(IProjectilePool& projectilePool, IDamageFacade& damageFacade,
                               engine::SoundEventLibrary& sounds) {
    projectilePool_ = &projectilePool;
    damageFacade_ = &damageFacade;
    sounds_ = &sounds;
}

// A damage of 10 gives 2.5 and so 2, while 14 gives 3.5 and so 4; damages from 0 to 2 give 0.
int HookAttachment::PlayerHitDamage(int damage) {
    return balance::RoundHalfEven(static_cast<float>(damage) * kPlayerHitShare);
}

void HookAttachment::Awake() {
    projectile_ = GetComponent<Projectile>();
    rigidbody_ = GetComponent<engine::Rigidbody>();
    sphereCollider_ = GetComponent<engine::Collider>();
    if (projectile_ != nullptr) {
        // Subscribed once, not at each enable, so a reused hook gets one call per launch.
        activated_ = engine::ScopedSubscription(projectile_->OnActivated,
                                                [this](IDamageable* owner) { OnActivated(owner); });
    }
}

void HookAttachment::OnEnable() {
    if (sphereCollider_ != nullptr) {
        // Undoes the switch-off by a player hit in an earlier throw; without it a reused hook
        // would no longer hit through this collider.
        sphereCollider_->SetEnabled(true);
    }
}

void HookAttachment::OnActivated(IDamageable* owner) {
    owner_ = owner;
    engine::GameObject* ownerObject = owner != nullptr ? owner->GetGameObject() : nullptr;
    // Looked up anew at each launch, since a pooled hook may serve another owner next time.
    hookWeapon_ = ownerObject != nullptr ? ownerObject->GetComponent<HookWeapon>() : nullptr;
    if (hookWeapon_ != nullptr) {
        hookWeapon_->Hide();
    }
    // Has to follow the lookup above, because PivotPosition reads hookWeapon_.
    startPosition_ = PivotPosition();
    AbilitySounds::PlayOn(sounds_, flySound, *transform());
    AbilitySounds::PlayOn(sounds_, activateSound, *transform());
}

engine::Vector3 HookAttachment::PivotPosition() const {
    engine::Transform* pivot = hookWeapon_ != nullptr ? hookWeapon_->PivotPoint() : nullptr;
    return pivot != nullptr ? pivot->Position() : startPosition_;
}

void HookAttachment::Process(float&) {
    // Pointing away from the hand, the rope from the hand to the hook.
    ProjectileMath::LookAlong(*transform(),
                              ProjectileMath::Direction(startPosition_, transform()->Position()));
    if (engine::LineRenderer* rope = lineRenderer.Get(); rope != nullptr) {
        // The rope's near end follows the hand as it moves, while the facing above uses the hand's
        // position stored at launch or at the start of a pull.
        rope->SetPositions({PivotPosition(), transform()->Position()});
    }
}

void HookAttachment::OnImpact(HitInfo hitInfo) {
    // Stored ahead of the layer check, so the pulls work with the latest impact reported, whatever
    // its layer.
    hitInfo_ = hitInfo;
    if (hitInfo.gameObject == nullptr ||
        !ProjectileMath::OnLayers(*hitInfo.gameObject, affectedLayers)) {
        return;
    }
    // Layer 8 must also be part of affectedLayers, or the check above returns before this branch.
    if (hitInfo.gameObject->Layer() == kPlayerLayer) {
        if (sphereCollider_ != nullptr) {
            // Switched off before the hook is moved onto the player, so that resting there raises
            // no further contacts.
            sphereCollider_->SetEnabled(false);
        }
        // Moved first, because the damage origin and the effects below read the new position. A
        // player at (2, 0, 5) puts the hook at (2, 1, 5).
        transform()->SetPosition(hitInfo.gameObject->transform()->Position() +
                                 engine::Vector3::up * kSettleHeight);
        if (damageFacade_ != nullptr) {
            damageFacade_->ApplyDamage(
                DamageArgs(PlayerHitDamage(hitInfo.damage), hitInfo.owner,
                           hitInfo.gameObject->GetComponent<IDamageable>(), kPlayerHitKnockback,
                           0.0F, transform()->Position(), nullptr, DamageType::Bullet, false,
                           DamageSoundType::HookImpactAbility));
        }
        PlayEffect(starsEffect, transform()->Position(), transform()->Forward());
    }
    if (rigidbody_ != nullptr) {
        // A kinematic body ignores velocity and forces, so the hook stays where it hit until a
        // pull moves its transform.
        rigidbody_->SetKinematic(true);
    }
    if (hookWeapon_ != nullptr) {
        // Comes after the hook is stopped and settled, because the weapon runs its impact callback
        // at once. The info still holds the full launch damage, not the player's share.
        hookWeapon_->OnImpact(hitInfo);
    }
    const engine::Vector3 along =
        ProjectileMath::Direction(hitInfo.position, transform()->Position());
    if (engine::Transform* shown = PlayEffect(hitEffect, transform()->Position(), along * -1.0F)) {
        // Played on the effect's copy and not on the hook, whose sound is faded out right after.
        AbilitySounds::PlayOn(sounds_, impactSound, *shown);
    }
    StopFlySound();
}

void HookAttachment::TargetPull(float duration) {
    // The goal is fixed here; a hand that moves during the pull does not shift it.
    startPosition_ = PivotPosition();
    if (hitInfo_.gameObject != nullptr) {
        engine::Transform& caught = *hitInfo_.gameObject->transform();
        // The catch keeps its own height: with the hand at (0, 1.5, 0), a catch at (6, 0, 8) is
        // drawn to (0, 0, 0) and not lifted.
        engine::DoMove(caught, {startPosition_.x, caught.Position().y, startPosition_.z}, duration);
    }
    engine::DoMove(*transform(), startPosition_, duration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] { Pool(); });
    if (hookWeapon_ != nullptr) {
        // The model in the hand is back as the pull starts, whereas FailPull shows it once the
        // hook has arrived.
        hookWeapon_->Show();
    }
}

void HookAttachment::FailPull(std::function<void()> onComplete) {
    startPosition_ = PivotPosition();
    const engine::Vector3 toHook =
        ProjectileMath::Direction(startPosition_, transform()->Position());
    if (engine::Transform* shown =
            PlayEffect(wallPullEffect, transform()->Position(), toHook * -1.0F)) {
        AbilitySounds::PlayOn(sounds_, pullSound, *shown);
    }
    if (IPooledParticleEffect* crack = wallPullCrackEffect.Get(); crack != nullptr) {
        engine::Transform* copy = crack->PlayCopyUntilDisabled(transform()->Position());
        // The crack is turned like the struck object; without one it keeps the rotation it was
        // played with.
        if (copy != nullptr && hitInfo_.gameObject != nullptr) {
            copy->SetRotation(hitInfo_.gameObject->transform()->Rotation());
        }
    }
    if (hitInfo_.gameObject != nullptr) {
        AbilitySounds::PlayOn(sounds_, crackSound, *hitInfo_.gameObject->transform());
    }
    StopFlySound();
    engine::DoMove(*transform(), startPosition_, kFailPullDuration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this, done = std::move(onComplete)] {
            // HookWeapon::FailPull passes no callback. One that is given runs before the hook goes
            // back to the pool.
            if (done) {
                done();
            }
            Pool();
            if (hookWeapon_ != nullptr) {
                hookWeapon_->Show();
            }
        });
}

void HookAttachment::Pool() {
    // An inactive hook counts as already returned, for example by HookWeapon::PoolHook when the
    // owner dies in the middle of a pull, and must not be put back twice.
    if (projectilePool_ != nullptr && projectile_ != nullptr &&
        projectile_->gameObject()->ActiveSelf()) {
        projectilePool_->PutComponent(projectile_);
    }
}

void HookAttachment::StopFlySound() {
    if (sounds_ != nullptr && !flySound.name.empty()) {
        sounds_->StopAt(*transform(), kFlySoundFade);
    }
}

}  // namespace game
