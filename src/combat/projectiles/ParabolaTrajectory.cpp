/*
 * Throws a projectile in a single arc at a fixed point and reports the landing to the impact
 * handlers. Activate sizes the arc and asks for the landing zone, FlyWhenShown waits for that
 * request, and Fly runs the jump tween whose completion starts the handlers. The counter launch_
 * ties these steps together: a new launch or a disable raises it, so a wait begun earlier ends
 * without a flight.
 */
#include "combat/projectiles/ParabolaTrajectory.h"

#include "combat/projectiles/ArcSizing.h"
#include "combat/projectiles/ProjectileMath.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"

namespace game {

namespace {
constexpr float kIndicatorLift = 0.1F;
}  // namespace

void ParabolaTrajectory::Describe(engine::Schema<ParabolaTrajectory>& s) {
    s.Field("indicatorRef", &ParabolaTrajectory::indicatorRef);
    s.Field("jumpPowerMultiplier", &ParabolaTrajectory::jumpPowerMultiplier);
    s.Field("flyTimeMultiplier", &ParabolaTrajectory::flyTimeMultiplier);
    s.Field("radius", &ParabolaTrajectory::radius);
}

void ParabolaTrajectory::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ParabolaTrajectory::Construct);
}

void ParabolaTrajectory::Awake() {
    impactHandlers_.Collect(*gameObject());
}

// The arc is sized from where the transform stands now, so the projectile must be placed before
// this call. The target is copied and not followed afterwards.
void ParabolaTrajectory::Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                                  int damage) {
    ++launch_;
    jump_.Kill();
    owner_ = owner;
    damage_ = damage;
    const engine::Vector3 target = targetRequest.position;
    const ArcSize arc = ArcSize::For(engine::Vector3::Distance(transform()->Position(), target),
                                     jumpPowerMultiplier, flyTimeMultiplier);
    // Without the service an already finished task is awaited instead, so the flight goes ahead
    // with no zone.
    engine::Task<DamageZoneIndicator*> shown =
        indicatorsService_ != nullptr
            ? indicatorsService_->DisplayRadiusIndicator(
                  indicatorRef, target + engine::Vector3{0.0F, kIndicatorLift, 0.0F}, radius,
                  arc.time, 0.0F, nullptr)
            : engine::Task<DamageZoneIndicator*>::FromResult(nullptr);
    FlyWhenShown(engine::Ref<ParabolaTrajectory>(this), launch_, std::move(shown), target,
                 arc.height, arc.time)
        .Forget();
}

engine::Task<void> ParabolaTrajectory::FlyWhenShown(engine::Ref<ParabolaTrajectory> self,
                                                    int launch,
                                                    engine::Task<DamageZoneIndicator*> shown,
                                                    engine::Vector3 target, float height,
                                                    float time) {
    co_await shown;
    // Pooled or launched again meanwhile: this flight is over.
    ParabolaTrajectory* trajectory = self.Get();
    // If launch 5 is still waiting, a disable makes the counter 6 and the next Activate 7; the old
    // wait then finds 5 against 7 and starts no second jump.
    if (trajectory != nullptr && trajectory->launch_ == launch &&
        trajectory->gameObject()->ActiveInHierarchy()) {
        trajectory->Fly(target, height, time);
    }
}

void ParabolaTrajectory::Fly(const engine::Vector3& target, float height, float time) {
    // velocity_ holds the position at the previous update, not a speed; the step from it to the
    // present position gives the facing.
    velocity_ = transform()->Position();
    jump_ = engine::DoJump(*transform(), target, height, 1, time);
    jump_.SetEase(engine::Ease::Linear)
        .OnUpdate([this] {
            ProjectileMath::LookAlong(*transform(), transform()->Position() - velocity_);
            velocity_ = transform()->Position();
        })
        .OnComplete([this] {
            impactHandlers_.Run({owner_, nullptr, transform()->Position(), damage_});
        });
}

void ParabolaTrajectory::OnDisable() {
    ++launch_;
    jump_.Kill();
}

}  // namespace game
