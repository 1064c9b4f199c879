/*
 * Drives a projectile through a chain of jump tweens in which each completion callback starts the
 * next stage. Activate lobs it to the target, Bounce and BounceEnd then alternate, and Rest waits
 * before running the impact handlers. Turn starts a rotation tween of the same length beside each
 * jump. Tick measures the velocity from frame to frame, and RandomHeading builds its directions
 * from it. Disabling the component kills both tweens, which breaks the chain.
 */
#include "combat/projectiles/BounceTrajectory.h"

#include <algorithm>
#include <cmath>

#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/projectiles/ArcSizing.h"
#include "combat/projectiles/ProjectileMath.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"

namespace game {

namespace {
constexpr float kIndicatorLift = 0.1F;

engine::Vector3 Horizontal(const engine::Vector3& vector) {
    return ProjectileMath::Normalized({vector.x, 0.0F, vector.z});
}

float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330,
    // while 390 becomes 30 directly.
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}
}  // namespace

void BounceTrajectory::Describe(engine::Schema<BounceTrajectory>& s) {
    s.Field("indicatorRef", &BounceTrajectory::indicatorRef);
    s.Field("bounceEffect", &BounceTrajectory::bounceEffect);
    s.Field("bounceSound", &BounceTrajectory::bounceSound);
    s.Field("jumpPower", &BounceTrajectory::jumpPower);
    s.Field("speed", &BounceTrajectory::speed);
    s.Field("radius", &BounceTrajectory::radius);
    s.Field("bounceNumber", &BounceTrajectory::bounceNumber);
    s.Field("bounceTime", &BounceTrajectory::bounceTime);
    s.Field("initialBouncePower", &BounceTrajectory::initialBouncePower);
    s.Field("powerDecreasePerBounce", &BounceTrajectory::powerDecreasePerBounce);
}

void BounceTrajectory::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BounceTrajectory::Construct);
}

void BounceTrajectory::Construct(IEffectAreaFactory&, IIndicatorsService& indicatorsService,
                                 engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    sounds_ = &sounds;
}

void BounceTrajectory::Awake() {
    impactHandlers_.Collect(*gameObject());
    previousPosition_ = transform()->Position();
}

float BounceTrajectory::Strength(int completed) const {
    // With a decrease of 25, two completed bounces leave 0.5 and four leave 0; the clamp keeps
    // further bounces from going negative.
    return std::clamp(1.0F - powerDecreasePerBounce / 100.0F * static_cast<float>(completed), 0.0F,
                      1.0F);
}

void BounceTrajectory::Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                                int damage) {
    // A jump left from an earlier flight would otherwise call Bounce in the middle of this one.
    KillTweens();
    damage_ = damage;
    owner_ = owner;
    bounceCount_ = 0;
    resting_ = false;
    // Without this, the next Tick would count the move from the last recorded place to the launch
    // point as flight velocity.
    previousPosition_ = transform()->Position();
    // Here `speed` multiplies the flight time, so a larger value makes a slower lob: 7.2 units at
    // speed 2 takes 4 s.
    const ArcSize arc =
        ArcSize::For(engine::Vector3::Distance(transform()->Position(), targetRequest.position),
                     jumpPower, speed);
    jump_ = engine::DoJump(*transform(), targetRequest.position, arc.height, 1, arc.time);
    jump_.SetEase(engine::Ease::Linear).OnComplete([this] { Bounce(); });
    Turn(arc.height, arc.time);
}

void BounceTrajectory::Bounce() {
    const engine::Vector3 position = transform()->Position();
    if (IPooledParticleEffect* effect = bounceEffect.Get()) {
        effect->PlayCopyUntilDisabled(position);
    }
    AbilitySounds::PlayAt(sounds_, bounceSound, position);
    // The count still excludes this bounce, so the first one has full strength. Strength scales
    // reach, height and duration together: with an initial power of 2, a time of 0.5 and a
    // decrease of 25, the second bounce has power 1.5 and lasts 0.375 s.
    const float strength = Strength(bounceCount_);
    const float power = initialBouncePower * strength;
    const float duration = bounceTime * strength;
    jump_ = engine::DoJump(*transform(), position + RandomHeading() * power, power, 1, duration);
    jump_.SetEase(engine::Ease::Linear).OnComplete([this] { BounceEnd(); });
    Turn(power, duration);
}

void BounceTrajectory::BounceEnd() {
    ++bounceCount_;
    // Tested after a bounce has finished, so a bounce number of 0 still gives one bounce, and 2.5
    // gives three.
    if (bounceNumber > static_cast<float>(bounceCount_)) {
        Bounce();
        return;
    }
    resting_ = true;
    // The hit is passed by value, so the routine keeps the owner, place and damage of this flight
    // while it waits.
    StartRoutine(Rest({owner_, nullptr, transform()->Position(), damage_}));
}

engine::Routine BounceTrajectory::Rest(HitInfo hitInfo) {
    if (indicatorsService_ != nullptr) {
        indicatorsService_
            ->DisplayRadiusIndicator(indicatorRef,
                                     hitInfo.position + engine::Vector3{0.0F, kIndicatorLift, 0.0F},
                                     radius, kRestTime, 0.0F, nullptr)
            .Forget();
    }
    // The same constant times the indicator, so the impact comes as the zone's time runs out.
    co_yield engine::WaitForSeconds(kRestTime);
    impactHandlers_.Run(hitInfo);
}

engine::Vector3 BounceTrajectory::RandomHeading() const {
    const engine::Vector3 heading = Horizontal(velocity_);
    // The angle spans the whole circle, so the flight direction does not limit where a bounce
    // goes; the velocity only supplies a horizontal vector to rotate.
    return engine::Quaternion::AngleAxis(engine::Random::Range(-180.0F, 180.0F),
                                         engine::Vector3::up) *
           heading;
}

void BounceTrajectory::Turn(float power, float time) {
    // This draw is separate from the one Bounce makes for its landing point, so the facing does
    // not follow the path.
    const engine::Vector3 direction = RandomHeading();
    // A zero heading has no direction to look along, so the identity rotation stands in for it.
    engine::Quaternion orientation = direction.Magnitude() > 0.0F
                                         ? engine::Quaternion::LookRotation(direction)
                                         : engine::Quaternion::identity;
    // Adds a random roll about the forward axis of at most `power` degrees either way, so a lob 5
    // high rolls by up to 5.
    orientation = orientation * engine::Quaternion::AngleAxis(engine::Random::Range(-power, power),
                                                              engine::Vector3::forward);
    const engine::Vector3 euler = orientation.EulerAngles();
    turn_.Kill();
    turn_ = engine::DoRotate(*transform(), {Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)},
                             time, engine::RotateMode::FastBeyond360);
    turn_.SetEase(engine::Ease::Linear);
}

void BounceTrajectory::Tick() {
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 position = transform()->Position();
    // A frame with no elapsed time would divide by zero, so it counts as standing still.
    velocity_ = dt > 0.0F ? ProjectileMath::Direction(previousPosition_, position) / dt
                          : engine::Vector3::zero;
    previousPosition_ = position;
}

void BounceTrajectory::OnDisable() {
    KillTweens();
}

void BounceTrajectory::KillTweens() {
    jump_.Kill();
    turn_.Kill();
}

}  // namespace game
