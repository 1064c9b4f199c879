/*
 * Runs a boss gun's firing effects and the trip of its body from hand to ground and back. Shoot
 * and Stop control the particles and a repeating sound timer. The drop starts from an animation
 * event hooked up in OnInit, passes through DropWeapon to the timed ResetRoutine and ends in
 * CleanUp, which OnDisable also calls if the gun is still loose. Loose means that the body's
 * parent differs from ownerParent_.
 */
#include "combat/actors/MachineGun.h"

#include "combat/actors/ActorView.h"
#include "combat/ai/AnimationEventHandler.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void MachineGun::Describe(engine::Schema<MachineGun>& s) {
    s.Field("shootVfx", &MachineGun::shootVfx);
    s.Field("shootSfx", &MachineGun::shootSfx);
    s.Field("shootSoundInterval", &MachineGun::shootSoundInterval);
    s.Field("weaponRigidbody", &MachineGun::weaponRigidbody);
    s.Field("dropForce", &MachineGun::dropForce);
    s.Field("pivot", &MachineGun::pivot);
}

void MachineGun::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MachineGun::Construct);
}

void MachineGun::Construct(engine::SoundEventLibrary& sounds) {
    sounds_ = &sounds;
}

void MachineGun::OnInit(ActorView& actorView) {
    if (engine::Rigidbody* body = weaponRigidbody.Get()) {
        // Must be read while the gun is still in the hand, since CleanUp returns the body to this
        // parent.
        ownerParent_ = body->transform()->Parent();
    }
    if (AnimationEventHandler* events = actorView.Get<AnimationEventHandler>()) {
        // The callback tests a Ref instead of using a bare this, so an event that comes after this
        // component is gone does nothing.
        events->OnEvent(kDropMiniGunEvent, [self = engine::Ref<MachineGun>(this)] {
            if (self) {
                self->DropWeapon();
            }
        });
    }
}

void MachineGun::Shoot() {
    if (engine::ParticleSystem* vfx = shootVfx.Get()) {
        vfx->gameObject()->SetActive(true);
        vfx->Play();
    }
    // Without this, a second Shoot before Stop would leave two timers playing the sound over each
    // other.
    shootSoundTween_.Kill();
    shootSoundTween_ = engine::TweenManager::Current().RepeatingTimer(
        shootSoundInterval,
        [self = engine::Ref<MachineGun>(this)] {
            if (self && self->sounds_ != nullptr && !self->shootSfx.empty()) {
                self->sounds_->PlayAt(self->shootSfx, self->transform()->Position());
            }
        },
        -1, true);
}

void MachineGun::Stop() {
    if (engine::ParticleSystem* vfx = shootVfx.Get()) {
        vfx->Stop();
    }
    shootSoundTween_.Kill();
    shootSoundTween_ = {};
}

// The parent is set first because the local values that follow are relative to it. The body is
// left non-kinematic, which DropWeapon needs for its impulse to act.
void MachineGun::CleanUp() {
    engine::Rigidbody* body = weaponRigidbody.Get();
    if (body == nullptr) {
        return;
    }
    body->SetKinematic(false);
    body->SetVelocity(engine::Vector3::zero);
    engine::Transform* gun = body->transform();
    gun->SetParent(ownerParent_.Get(), false);
    gun->SetLocalPosition(engine::Vector3::zero);
    gun->SetLocalRotation(engine::Quaternion::identity);
    gun->SetLocalScale(engine::Vector3::one);
    // A sink tween still running would go on pulling the returned gun down.
    engine::TweenManager::Current().KillTarget(gun);
}

void MachineGun::DropWeapon() {
    engine::Rigidbody* body = weaponRigidbody.Get();
    if (body == nullptr) {
        return;
    }
    CleanUp();
    body->transform()->SetParent(nullptr, true);
    body->gameObject()->SetActive(true);
    // Scaled axis by axis: dropForce (2, 5, 3) with forward (0, 0, 1) gives (0, 0, -3), a push
    // backwards.
    body->AddForce(engine::Vector3::Scale(dropForce, -transform()->Forward()),
                   engine::ForceMode::Impulse);
    body->AddTorque({engine::Random::Range(-180.0F, 180.0F), engine::Random::Range(-180.0F, 180.0F),
                     engine::Random::Range(-180.0F, 180.0F)},
                    engine::ForceMode::Force);
    StartRoutine(ResetRoutine());
}

engine::Routine MachineGun::ResetRoutine() {
    co_yield engine::WaitForSeconds(kLyingSeconds);
    engine::Rigidbody* body = weaponRigidbody.Get();
    if (body == nullptr) {
        co_return;
    }
    // Takes the body away from physics, or gravity and contacts would fight the sink tween.
    body->SetKinematic(true);
    engine::Transform* gun = body->transform();
    engine::DoMoveY(*gun, gun->Position().y - kSinkDepth, kSinkSeconds);
    co_yield engine::WaitForSeconds(kSinkSeconds);
    // Looked up again because the body may be destroyed during the wait. Hiding comes before
    // CleanUp so that the jump back to the hand is not seen.
    if (engine::Rigidbody* sunk = weaponRigidbody.Get()) {
        sunk->gameObject()->SetActive(false);
        CleanUp();
    }
}

void MachineGun::OnDisable() {
    Stop();
    engine::Rigidbody* body = weaponRigidbody.Get();
    if (body != nullptr && body->transform()->Parent() != ownerParent_.Get()) {
        body->gameObject()->SetActive(false);
        CleanUp();
    }
}

}  // namespace game
