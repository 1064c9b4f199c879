/*
 * Turns each hit reported by the SmashTrigger on the same object into a knock-back. Awake
 * subscribes, Smash marks the zombie and works out its landing point from the trigger's current
 * direction, and the KnockBack routine then carries the body there over several frames. The
 * landing point is fixed at the moment of the hit, so later turns of the car do not bend the
 * flight.
 */
#include "minigames/driving/SmashHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/utils/Async.h"
#include "minigames/driving/SmashTrigger.h"
#include "minigames/driving/Smashable.h"
#include "minigames/driving/SmashableAnimator.h"

namespace game {

void SmashHandler::Describe(engine::Schema<SmashHandler>& s) {
    s.Field("extraZForcePositionTreshold", &SmashHandler::extraZForcePositionTreshold);
    s.Field("knockbackForceZ", &SmashHandler::knockbackForceZ);
    s.Field("knockbackSpeed", &SmashHandler::knockbackSpeed);
    s.Field("knockbackForce", &SmashHandler::knockbackForce);
    s.Field("delayBeforeMovingUnderGround", &SmashHandler::delayBeforeMovingUnderGround);
}

void SmashHandler::Awake() {
    smashTrigger_ = GetComponent<SmashTrigger>();
    if (SmashTrigger* trigger = smashTrigger_.Get()) {
        // The handler captures this, so the subscription must not outlive the component; OnDestroy
        // removes it by the id kept here.
        collision_ =
            trigger->OnCollisionHappen().Subscribe([this](Smashable& zombie) { Smash(zombie); });
    }
}

void SmashHandler::OnDestroy() {
    if (SmashTrigger* trigger = smashTrigger_.Get()) {
        trigger->OnCollisionHappen().Unsubscribe(collision_);
    }
}

// Only zombies off the car's line by more than the threshold are pushed aside.
engine::Vector3 SmashHandler::KnockbackPoint(const engine::Vector3& at,
                                             const engine::Vector3& direction) const {
    const float z = transform()->Position().z;
    float push = 0.0f;
    if (at.z < z - extraZForcePositionTreshold) {
        push = -knockbackForceZ;
    } else if (at.z > z + extraZForcePositionTreshold) {
        push = knockbackForceZ;
    }
    // With the default fields, the car at z = 0 moving along (1, 0, 0) and a zombie at (10, 0,
    // 0.8): 0.8 is beyond 0.5, so push is 1 and the point is (14.5, 0, 1.8). At z = 0.3 there is
    // no push. Height stays as it was.
    return engine::Vector3(at.x + direction.x * knockbackForce, at.y,
                           at.z + direction.z * knockbackForce + push);
}

void SmashHandler::Smash(Smashable& zombie) {
    // SmashTrigger skips zombies with this flag, so a body still lying in the rectangle next frame
    // is not hit again.
    zombie.isSmashed = true;
    const engine::Vector3 direction = smashTrigger_.Get() != nullptr
                                          ? smashTrigger_.Get()->MovementDirection()
                                          : engine::Vector3::zero;
    // The routine holds a Ref and not a pointer, because the zombie may be gone before the flight
    // ends.
    Async::Start(KnockBack(engine::Ref<Smashable>(&zombie),
                           KnockbackPoint(zombie.transform()->Position(), direction)));
}

engine::Routine SmashHandler::KnockBack(engine::Ref<Smashable> zombie, engine::Vector3 point) {
    Smashable* hit = zombie.Get();
    if (hit == nullptr) {
        co_return;
    }
    SmashableAnimator* animator = hit->Animator();
    if (animator != nullptr) {
        animator->SetState(ZombieState::Dying);
        animator->PlayDeathSplashEffect();
    }
    const engine::Vector3 from = hit->transform()->Position();
    // The body turns its face away from the landing point. When both points coincide there is no
    // direction to normalise, so it keeps its rotation.
    if (engine::Vector3::Distance(point, from) > 1e-5f) {
        hit->transform()->SetForward((from - point).Normalized());
    }
    // These two values are read before the first yield; after it the routine no longer reads the
    // handler's fields.
    const float speed = knockbackSpeed;
    const bool staysOnGround =
        std::isinf(delayBeforeMovingUnderGround) && delayBeforeMovingUnderGround > 0.0f;
    while ((hit = zombie.Get()) != nullptr &&
           engine::Vector3::Distance(hit->transform()->Position(), point) >= kArrivedDistance) {
        // Each frame covers a share of what is left: speed 4 at 0.02 s gives 0.08, so a gap of 4.5
        // shrinks by 0.36. The cap at 1 stops a long frame from overshooting. Since such steps
        // only approach the point, the loop ends at kArrivedDistance.
        const float step = std::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
        hit->transform()->SetPosition(
            engine::Vector3::Lerp(hit->transform()->Position(), point, step));
        co_yield engine::WaitForEndOfFrame();
    }
    if (staysOnGround || zombie.Get() == nullptr) {
        co_return;
    }
    co_yield engine::NextFrame();
    // Looked up again, as the zombie may have vanished during the yield.
    if (Smashable* sunk = zombie.Get(); sunk != nullptr && sunk->Animator() != nullptr) {
        sunk->Animator()->StartMovingBodyUnderGround(point);
    }
}

}  // namespace game
