/*
 * Drives one zombie through its states. SetState picks the matching clip and, for a runner, a
 * random speed; Update then moves runners only. On a hit, SmashHandler sets the dying state, asks
 * for the splash, moves the body itself, and may finally call StartMovingBodyUnderGround. Restore
 * undoes this with the height and state that Awake stored, so Awake has to run first. Sinking runs
 * as a routine and the splash as a task, both across frames.
 */
#include "minigames/driving/SmashableAnimator.h"

#include <algorithm>

#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/IDeathSplashVfxPool.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/ZombieMaterialControllerV2.h"

namespace game {

void SmashableAnimator::Describe(engine::Schema<SmashableAnimator>& s) {
    s.Field("idleAnimation", &SmashableAnimator::idleAnimation);
    s.Field("runAnimation", &SmashableAnimator::runAnimation);
    s.Field("deathAnimations", &SmashableAnimator::deathAnimations);
    s.Field("materialController", &SmashableAnimator::materialController);
    s.Field("smashSoundSE", &SmashableAnimator::smashSoundSE);
    s.Field("moveToUnderGroundSpeed", &SmashableAnimator::moveToUnderGroundSpeed);
    s.Field("vfxOffset", &SmashableAnimator::vfxOffset);
    s.Field("currentZombieState", &SmashableAnimator::currentZombieState);
    s.Field("minMoveSpeed", &SmashableAnimator::minMoveSpeed);
    s.Field("maxMoveSpeed", &SmashableAnimator::maxMoveSpeed);
    s.Field("minScaleOffset", &SmashableAnimator::minScaleOffset);
    s.Field("maxScaleOffset", &SmashableAnimator::maxScaleOffset);
    s.Field("moveUnderGroundDirection", &SmashableAnimator::moveUnderGroundDirection);
}

void SmashableAnimator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &SmashableAnimator::Construct);
}

void SmashableAnimator::Construct(IDeathSplashVfxPool& deathSplashVfxPool, ISounds& sounds) {
    deathSplashVfxPool_ = &deathSplashVfxPool;
    sounds_ = &sounds;
}

void SmashableAnimator::Awake() {
    // Height and state are stored here for Restore, before running, knock-back or sinking can
    // change them.
    defaultPositionY_ = transform()->Position().y;
    defaultZombieState_ = currentZombieState;
    SetState(currentZombieState);
    // One factor for all three axes, so zombies differ in size but keep their proportions.
    const float scale = engine::Random::Range(minScaleOffset, maxScaleOffset);
    transform()->SetLocalScale(engine::Vector3::one * scale);
}

void SmashableAnimator::SetState(ZombieState state) {
    currentZombieState = state;
    switch (state) {
        case ZombieState::Standing:
            SetIdleAnimation();
            break;
        case ZombieState::Running:
            // Drawn anew each time the state is entered, so a restored runner may get another
            // speed. A speed of 3 gives a clip speed offset of 0.03, so faster runners also move
            // their legs faster.
            speed_ = engine::Random::Range(minMoveSpeed, maxMoveSpeed);
            SetRunAnimation(speed_ * kRunSpeedToClipSpeed);
            break;
        case ZombieState::Dying:
            SetRandomDeathAnimation();
            break;
    }
}

void SmashableAnimator::SetIdleAnimation() {
    SetAnimation(idleAnimation, 0.0f);
}

void SmashableAnimator::SetRunAnimation(float animationSpeedOffset) {
    SetAnimation(runAnimation, animationSpeedOffset);
}

void SmashableAnimator::SetRandomDeathAnimation() {
    // Without death clips the previous clip stays on, though the state is already Dying and
    // running has stopped.
    if (deathAnimations.empty()) {
        return;
    }
    // The size is passed as the upper bound, so this relies on the integer Range leaving that
    // bound out; a pick equal to the size would index past the end.
    const int pick = engine::Random::Range(0, static_cast<int>(deathAnimations.size()));
    SetAnimation(deathAnimations[static_cast<std::size_t>(pick)], 0.0f);
}

// Restarts before and after, so the new clip plays from its start.
void SmashableAnimator::SetAnimation(const engine::AssetRef<BakedAnimationInfo>& clip,
                                     float speedOffset) {
    // Without a controller only the clip change is lost; SetState has already stored the state and
    // speed.
    if (ZombieMaterialControllerV2* controller = materialController.Get()) {
        controller->RestartAnimation();
        controller->SetAnimation(clip, speedOffset);
    }
}

void SmashableAnimator::Update() {
    // Dying zombies are left alone here, so the knock-back and the sinking can set the position
    // without a second mover.
    if (currentZombieState == ZombieState::Running) {
        RunAtCar();
    }
}

void SmashableAnimator::RunAtCar() {
    engine::Transform& zombie = *transform();
    // Moves along the present heading first; the turn below takes effect from the next frame's
    // step.
    zombie.SetPosition(zombie.Position() + zombie.Forward() * (speed_ * engine::Time::DeltaTime()));
    const CarBehaviour* car = CarBehaviour::Instance();
    if (car == nullptr) {
        return;
    }
    const engine::Vector3 target = car->transform()->Position();
    // Compares x only. With the car at x = 100, a zombie at 115 is below 120 and turns towards the
    // car, while one at 125 keeps running straight. Zombies the car has passed also fall in the
    // first case.
    if (zombie.Position().x < target.x + kRotateToTargetDistance) {
        engine::Vector3 toCar = target - zombie.Position();
        // Without the height difference the zombie turns about the vertical only and does not
        // tilt.
        toCar.y = 0.0f;
        // A zombie right on the car's spot has no direction to look in, so its rotation is kept.
        if (toCar.SqrMagnitude() > 1e-10f) {
            // Turns by a share of the remaining angle: 0.02 s times 3 is 0.06 of it per frame.
            zombie.SetRotation(engine::Quaternion::Slerp(zombie.Rotation(),
                                                         engine::Quaternion::LookRotation(toCar),
                                                         engine::Time::DeltaTime() * kTurnRate));
        }
    } else {
        zombie.SetEulerAngles(engine::Vector3(0.0f, -90.0f, 0.0f));
    }
}

void SmashableAnimator::Restore() {
    // The routine has to stop before the height is reset, or its next step would pull the body
    // down again. Clearing the handle lets a later hit start a new sinking.
    if (!sinking_.Empty()) {
        StopRoutine(sinking_);
        sinking_ = {};
    }
    engine::Vector3 at = transform()->Position();
    // Only the height goes back; x and z stay where the body ended up.
    at.y = defaultPositionY_;
    transform()->SetPosition(at);
    SetState(defaultZombieState_);
}

// A body already put away (out of sight or back in the pool) has nothing to sink.
void SmashableAnimator::StartMovingBodyUnderGround(const engine::Vector3& from) {
    // A request made while a sinking is already under way is ignored, so two routines never pull
    // at one body.
    if (sinking_.Empty() && gameObject()->ActiveInHierarchy()) {
        sinking_ = StartRoutine(SinkFrom(from));
    }
}

engine::Routine SmashableAnimator::SinkFrom(engine::Vector3 from) {
    // Counted from the given point, not from where the body is: (14.5, 0, 1.8) with the default
    // direction gives (14.5, -1, 1.8).
    const engine::Vector3 target = from + moveUnderGroundDirection;
    while (engine::Vector3::Distance(from, target) >= kSunkDistance) {
        // A share of the remaining gap, capped at 1 so a long frame cannot carry the body past the
        // target.
        const float step =
            std::clamp(moveToUnderGroundSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        transform()->SetPosition(engine::Vector3::Lerp(transform()->Position(), target, step));
        co_yield engine::WaitForEndOfFrame();
    }
}

void SmashableAnimator::PlayDeathSplashEffect() {
    // The caller does not wait for the splash, so the knock-back starts without delay.
    ShowSplash().Forget();
}

engine::Task<void> SmashableAnimator::ShowSplash() {
    if (deathSplashVfxPool_ == nullptr) {
        co_return;
    }
    // Taken before the wait, since the zombie may be destroyed while the pool delivers. After the
    // wait members are reached only through the checked pointer.
    const engine::Ref<SmashableAnimator> self(this);
    DeathSplashVfx* splash = co_await deathSplashVfxPool_->Take();
    SmashableAnimator* zombie = self.Get();
    if (splash == nullptr || zombie == nullptr) {
        co_return;
    }
    // Read after the wait, so the splash appears where the flying body is now. The sound uses this
    // same point without the offset.
    const engine::Vector3 at = zombie->transform()->Position();
    splash->transform()->SetPosition(at + zombie->vfxOffset);
    splash->Play();
    if (zombie->sounds_ != nullptr) {
        zombie->sounds_->PlayAt(zombie->smashSoundSE, at);
    }
}

}  // namespace game
