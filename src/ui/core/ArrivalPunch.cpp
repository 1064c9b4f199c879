/*
 * Gives a transform a short scale punch that can be triggered again at any moment, since whatever
 * still animates that target is settled first.
 */
#include "ui/core/ArrivalPunch.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

constexpr float kArrivalPunch = 0.08F;
constexpr float kArrivalPunchSeconds = 0.5F;
constexpr int kArrivalPunchVibrato = 2;
constexpr float kArrivalPunchElasticity = 1.0F;

}  // namespace

void PunchOnArrival(engine::Transform& target) {
    target.SetLocalScale(engine::Vector3::one);
    engine::TweenManager::Current().CompleteTarget(&target);
    // The strength is an offset on the scale of 1, so 0.08 aims at roughly 1.08.
    engine::DoPunchScale(target, engine::Vector3::one * kArrivalPunch, kArrivalPunchSeconds,
                         kArrivalPunchVibrato, kArrivalPunchElasticity)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .SetLink(target.Watch());
}

}  // namespace game
