/*
 * Adds a timed door hit to the base introduction. The trigger starts a task that waits, shakes the
 * door with a rotation tween, waits for that to end and then hands the door to physics with an
 * impulse and a randomly drawn spin. Both hits work on the one door rigidbody and share one dust
 * effect. A missing door or effect skips just the steps that need it, and the delays run all the
 * same.
 */
#include "combat/bosses/MovieStudioBossIntroduction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/world/ILightService.h"

namespace game {

void MovieStudioBossIntroduction::Describe(engine::Schema<MovieStudioBossIntroduction>& s) {
    s.Base<BossIntroduction>();
    s.Field("delayBeforeTweenHit", &MovieStudioBossIntroduction::delayBeforeTweenHit);
    s.Field("delayBeforeForceHit", &MovieStudioBossIntroduction::delayBeforeForceHit);
    s.Field("tweenDuration", &MovieStudioBossIntroduction::tweenDuration);
    s.Field("tweenPunchValue", &MovieStudioBossIntroduction::tweenPunchValue);
    s.Field("tweenCurve", &MovieStudioBossIntroduction::tweenCurve);
    s.Field("doorRigidbody", &MovieStudioBossIntroduction::doorRigidbody);
    s.Field("forcePositionOffset", &MovieStudioBossIntroduction::forcePositionOffset);
    s.Field("dropForce", &MovieStudioBossIntroduction::dropForce);
    s.Field("torqueOptions", &MovieStudioBossIntroduction::torqueOptions);
    s.Field("particleController", &MovieStudioBossIntroduction::particleController);
}

void MovieStudioBossIntroduction::InjectFrom(engine::IInstantiator& instantiator) {
    BossIntroduction::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MovieStudioBossIntroduction::Construct);
}

void MovieStudioBossIntroduction::Construct(ILightService& lightService) {
    lightService_ = &lightService;
}

engine::Transform* MovieStudioBossIntroduction::DoorTransform() const {
    engine::Rigidbody* door = doorRigidbody.Get();
    return door != nullptr ? door->transform() : nullptr;
}

void MovieStudioBossIntroduction::Awake() {
    if (lightService_ != nullptr) {
        lightService_->TurnOn(true);
    }
}

void MovieStudioBossIntroduction::OnTriggered() {
    // Forget lets the sequence run on its own, so the base reaction to the trigger starts without
    // waiting for the door's delays.
    PlayDoorHitSequence().Forget();
    BossIntroduction::OnTriggered();
}

engine::Task<void> MovieStudioBossIntroduction::PlayDoorHitSequence() {
    // The component can be destroyed during either wait, so the watch is taken before the first
    // one and checked after each, before a member is touched again.
    const engine::LifetimeWatch alive = Watch();
    co_await engine::Delay(delayBeforeTweenHit);
    if (alive.Expired()) {
        co_return;
    }
    PlayDust(false);
    HitDoorWithTween();
    // Counted from the start of the punch, so the tween's length is included: a duration of 0.5
    // and a delay of 0.2 put the blow 0.7 after the punch began.
    co_await engine::Delay(tweenDuration + delayBeforeForceHit);
    if (alive.Expired()) {
        co_return;
    }
    // The dust of the first hit may still be playing, so it is stopped and played afresh for the
    // blow.
    PlayDust(true);
    HitDoorWithForce();
}

void MovieStudioBossIntroduction::PlayDust(bool restart) const {
    if (IParticleEffect* dust = particleController.Get()) {
        if (restart) {
            dust->Stop();
        }
        dust->PlayUntilDisabled();
    }
}

void MovieStudioBossIntroduction::HitDoorWithTween() {
    engine::Transform* door = DoorTransform();
    if (door == nullptr) {
        engine::log::Error("[MovieStudioBossIntroduction] " + gameObject()->Name() +
                           " has no door to hit");
        return;
    }
    // An earlier tween on the door would compete with the punch for its rotation.
    engine::TweenManager::Current().KillTarget(door, false);
    engine::DoPunchRotation(*door, tweenPunchValue, tweenDuration, 10, 1.0F).SetEase(tweenCurve);
}

void MovieStudioBossIntroduction::HitDoorWithForce() {
    engine::Rigidbody* body = doorRigidbody.Get();
    if (body == nullptr) {
        return;  // logged at the first hit
    }
    engine::Transform& door = *body->transform();
    // Must come before the impulses, because a kinematic body does not respond to forces.
    body->SetKinematic(false);
    // Scale multiplies axis by axis in world space: a door facing (0, 0, 1) with a dropForce of
    // (5, 5, 20) is pushed by (0, 0, 20).
    const engine::Vector3 force = engine::Vector3::Scale(door.Forward(), dropForce);
    const engine::Vector3 point = door.Position() + body->CenterOfMass() + forcePositionOffset;
    body->AddForceAtPosition(force, point, engine::ForceMode::Impulse);
    // Without options the door gets no extra spin, and the check keeps the draw from indexing an
    // empty list.
    const engine::Vector3 torque =
        torqueOptions.empty() ? engine::Vector3::zero
                              : torqueOptions[static_cast<std::size_t>(engine::Random::Range(
                                    0, static_cast<int>(torqueOptions.size())))];
    body->AddTorque(torque, engine::ForceMode::Impulse);
}

}  // namespace game
