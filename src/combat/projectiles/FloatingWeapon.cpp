/*
 * Holds both sides of a thrown weapon: the model in the hand, switched by Show and Hide, and the
 * flying one, driven by enable, disable and impact callbacks. The two share no state. On the
 * flying side, enabling starts the flight clip and an endless spin, an impact puts the hit clip in
 * its place, and the end of that clip leads back to the flight clip.
 */
#include "combat/projectiles/FloatingWeapon.h"

#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/ProjectileMath.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void FloatingWeapon::Describe(engine::Schema<FloatingWeapon>& s) {
    s.Field("visual", &FloatingWeapon::visual);
    s.Field("onReleaseSound", &FloatingWeapon::onReleaseSound);
    s.Field("onReturnSound", &FloatingWeapon::onReturnSound);
}

void FloatingWeapon::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FloatingWeapon::Construct);
}

void FloatingWeapon::Show() {
    if (engine::GameObject* model = visual.Get(); model != nullptr) {
        model->SetActive(true);
        engine::DoPunchScale(*model->transform(), {kPunch, kPunch, kPunch}, kPunchDuration, 10,
                             1.0F);
    }
    // Outside the model check, so the sound does not depend on a model being set; Hide does the
    // same.
    AbilitySounds::PlayOn(sounds_, onReturnSound, *transform());
}

void FloatingWeapon::Hide() {
    if (engine::GameObject* model = visual.Get(); model != nullptr) {
        model->SetActive(false);
    }
    AbilitySounds::PlayOn(sounds_, onReleaseSound, *transform());
}

void FloatingAttachment::Describe(engine::Schema<FloatingAttachment>& s) {
    s.Field("effect", &FloatingAttachment::effect);
    s.Field("affectedLayers", &FloatingAttachment::affectedLayers);
    s.Field("floatProjectile", &FloatingAttachment::floatProjectile);
    s.Field("accelerateAnimatin", &FloatingAttachment::accelerateAnimatin);
    s.Field("hitAnimation", &FloatingAttachment::hitAnimation);
    s.Field("onImpactSound", &FloatingAttachment::onImpactSound);
}

void FloatingAttachment::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FloatingAttachment::Construct);
}

void FloatingAttachment::Awake() {
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
}

void FloatingAttachment::OnEnable() {
    PlayFlight();
    if (engine::Transform* model = floatProjectile.Get(); model != nullptr) {
        // Each loop adds 360 degrees about the local Y axis in 0.5 seconds, two turns a second.
        // Linear easing keeps the speed even across the seam between loops, and -1 repeats without
        // end.
        spin_ = engine::DoLocalRotate(*model, {0.0F, 360.0F, 0.0F}, kSpinPeriod,
                                      engine::RotateMode::LocalAxisAdd)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
    }
}

void FloatingAttachment::OnDisable() {
    // The spin never completes by itself; left running, it would be joined by a second one at the
    // next OnEnable.
    spin_.Kill();
}

void FloatingAttachment::PlayFlight() {
    if (animationPlayer_ != nullptr && accelerateAnimatin.clip.Get() != nullptr) {
        animationPlayer_->Play(accelerateAnimatin);
    }
}

void FloatingAttachment::OnImpact(HitInfo hitInfo) {
    if (hitInfo.gameObject == nullptr ||
        !ProjectileMath::OnLayers(*hitInfo.gameObject, affectedLayers)) {
        return;
    }
    // Points from the hit point to the weapon. The effect below is turned the other way, towards
    // the hit: with the hit at x 5 and the weapon at x 4, it faces +x.
    const engine::Vector3 along =
        ProjectileMath::Direction(hitInfo.position, transform()->Position());
    if (IPooledParticleEffect* shown = effect.Get(); shown != nullptr) {
        if (engine::Transform* copy = shown->PlayCopyUntilDisabled(transform()->Position())) {
            ProjectileMath::LookAlong(*copy, along * -1.0F);
        }
    }
    if (animationPlayer_ != nullptr && hitAnimation.clip.Get() != nullptr) {
        if (engine::AnimationState* state = animationPlayer_->Play(hitAnimation)) {
            // Nothing else restarts the flight clip before the next OnEnable, so the end of the
            // hit clip has to.
            state->SetEndEvent([this] { PlayFlight(); });
        }
    }
    AbilitySounds::PlayOn(sounds_, onImpactSound, *transform());
}

}  // namespace game
