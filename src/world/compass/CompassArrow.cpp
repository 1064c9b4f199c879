/*
 * Grows an arrow in at a given place and shrinks it away again by scaling its child. One tween
 * handle serves both directions, so each kills the previous tween before starting its own. A
 * cancellation source ties the wait in Hide to the component being enabled.
 */
#include "world/compass/CompassArrow.h"

#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/TransformTweens.h"

namespace game {

CompassArrow::~CompassArrow() = default;

void CompassArrow::Describe(engine::Schema<CompassArrow>& s) {
    s.Field("compassArrow", &CompassArrow::compassArrow);
}

void CompassArrow::Display(const engine::Vector3& position, const engine::Vector3& direction) {
    transform()->SetPosition(position);
    // A zero vector has no direction to face, so the arrow then keeps its rotation.
    if (direction.SqrMagnitude() > 0.0F) {
        transform()->SetForward(direction);
    }
    engine::Transform* child = compassArrow.Get();
    if (child == nullptr) {
        return;
    }
    scaleTween_.Kill();
    child->SetLocalScale(engine::Vector3::zero);
    scaleTween_ = engine::DoScale(*child, 1.0F, kGrowSeconds).SetEase(engine::Ease::OutBack);
}

engine::Task<void> CompassArrow::Hide() {
    // Ends the wait of an earlier Hide first; its source is disposed, so a fresh one is needed
    // below.
    CancelDisplay();
    displayCts_ = engine::CancellationTokenSource();
    displayCtsSet_ = true;
    engine::Transform* child = compassArrow.Get();
    if (child == nullptr) {
        co_return;
    }
    engine::TaskCompletionSource<> shrunk;
    scaleTween_.Kill();
    scaleTween_ = engine::DoScale(*child, 0.0F, kShrinkSeconds)
                      .SetEase(engine::Ease::OutSine)
                      .OnComplete([shrunk]() mutable { shrunk.TrySetResult(); });
    // Killing the tween means its completion callback cannot be relied on, so the waiter is
    // released here as cancelled. The local keeps the registration alive across the await.
    const engine::CancellationRegistration cancelled =
        displayCts_.Token().Register([this, shrunk]() mutable {
            scaleTween_.Kill();
            shrunk.TrySetCancelled();
        });
    co_await shrunk.GetTask();
}

void CompassArrow::OnDisable() {
    CancelDisplay();
}

void CompassArrow::CancelDisplay() {
    if (!displayCtsSet_) {
        return;
    }
    displayCts_.Cancel();
    displayCts_.Dispose();
    displayCtsSet_ = false;
}

}  // namespace game
