/*
 * Flies one pooled laser at a target and deals the damage on arrival. Setup must run first for
 * each flight; Update then homes in, Impact applies the damage, and the Update after that calls
 * ReturnToParent, which leaves the laser inactive under its old parent, ready for another Setup.
 */
#include "player/combat/DroneLaser.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

void DroneLaser::Describe(engine::Schema<DroneLaser>& s) {
    s.Field("moveSpeed", &DroneLaser::moveSpeed);
    s.Field("flyVfx", &DroneLaser::flyVfx);
    s.Field("impactVfx", &DroneLaser::impactVfx);
}

void DroneLaser::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DroneLaser::Construct);
}

void DroneLaser::Setup(IDamageable* owner, IDamageable& target, std::int32_t damage) {
    owner_ = owner;
    ownerObject_ = owner != nullptr ? owner->GetGameObject() : nullptr;
    target_ = &target;
    targetObject_ = target.GetGameObject();
    damage_ = damage;
    engine::Transform* self = transform();
    // The parent gives the starting pose and is remembered for the return; the laser then flies
    // unparented, so a moving parent does not drag it along.
    originalParent_ = self->Parent();
    if (engine::Transform* parent = originalParent_.Get()) {
        self->SetPosition(parent->Position());
        self->SetForward(parent->Forward());
    }
    self->SetParent(nullptr, true);
    // Clears what the previous flight left: with impacted_ still set, Update would not move the
    // laser at all.
    impacted_ = false;
    returnPending_ = false;
    if (engine::ParticleSystem* impact = impactVfx.Get()) {
        impact->Clear(true);
    }
    if (engine::ParticleSystem* fly = flyVfx.Get()) {
        fly->gameObject()->SetActive(true);
        fly->Play(true);
    }
    gameObject()->SetActive(true);
}

bool DroneLaser::TargetAlive() const {
    // The object reference is tested before target_ is called through, as the address alone does
    // not tell whether the target still exists.
    return target_ != nullptr && targetObject_ && target_->GetTransform() != nullptr;
}

void DroneLaser::Update() {
    if (returnPending_) {
        ReturnToParent();
        return;
    }
    if (impacted_ || target_ == nullptr) {
        return;
    }
    // A target lost in flight ends the shot without impact or damage.
    if (!TargetAlive()) {
        ReturnToParent();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    engine::Transform* self = transform();
    const engine::Vector3 aim =
        target_->GetTransform()->Position() + engine::Vector3{0.0F, kAimHeight, 0.0F};
    const engine::Vector3 at = self->Position();
    // Moves by a share of what is left: with moveSpeed 10 and 0.02 s a frame, a gap of 5 shrinks
    // to 4, then 3.2. The laser slows as it nears, so kImpactDistance decides when it has hit.
    self->SetPosition(at + (aim - at) * std::clamp(dt * moveSpeed, 0.0F, 1.0F));
    const engine::Vector3 toward = aim - self->Position();
    if (toward.Magnitude() > 1e-5F) {
        const engine::Vector3 forward = self->Forward();
        const engine::Vector3 turned =
            forward + (toward.Normalized() - forward) * std::clamp(dt * 5.0F, 0.0F, 1.0F);
        if (turned.Magnitude() > 1e-5F) {
            self->SetForward(turned.Normalized());
        }
    }
    if (engine::Vector3::Distance(self->Position(), aim) <= kImpactDistance) {
        Impact();
    }
}

void DroneLaser::Impact() {
    impacted_ = true;
    if (engine::ParticleSystem* impact = impactVfx.Get()) {
        impact->Play(true);
    }
    if (engine::ParticleSystem* fly = flyVfx.Get()) {
        fly->gameObject()->SetActive(false);
    }
    // An owner gone since the shot is passed on as null, and the damage is applied without an
    // attacker.
    IDamageable* attacker = ownerObject_ ? owner_ : nullptr;
    if (damageFacade_ != nullptr) {
        damageFacade_->ApplyDamage(DamageArgs(damage_, attacker, target_, 0.0F, 0.0F,
                                              transform()->Position(), nullptr, DamageType::Bullet,
                                              false, DamageSoundType::Default));
    }
    target_ = nullptr;
    returnPending_ = true;
}

void DroneLaser::ReturnToParent() {
    returnPending_ = false;
    target_ = nullptr;
    engine::Transform* parent = originalParent_.Get();
    // With the old parent destroyed there is no place to go back to, so the laser destroys itself.
    if (parent == nullptr) {
        gameObject()->Destroy();
        return;
    }
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(engine::Vector3::zero);
    gameObject()->SetActive(false);
}

}  // namespace game
