/*
 * Turns a target about its vertical axis towards targetRotationY_, an angle in degrees that
 * auto-rotation and drags both move. Process eases the target's rotation to that angle on each
 * call, but stands aside while a level-up tween is running. When the tween completes, the angle is
 * read back from the target so that easing resumes without a jump. Opening the dialog drops a
 * running spin and starts again from zero.
 */
#include "hub/garage/GarageCarRotator.h"

#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/contracts/hub/IGarageProgressService.h"

namespace game {

void GarageCarRotator::Describe(engine::Schema<GarageCarRotator>& s) {
    s.Field("carTarget", &GarageCarRotator::carTarget);
    s.Field("autorotateSpeed", &GarageCarRotator::autorotateSpeed);
    s.Field("swipeSensitivity", &GarageCarRotator::swipeSensitivity);
    s.Field("rotationSmoothing", &GarageCarRotator::rotationSmoothing);
    s.Field("rotationDurationOnLevelUp", &GarageCarRotator::rotationDurationOnLevelUp);
    s.Field("rotationCurveOnLevelUp", &GarageCarRotator::rotationCurveOnLevelUp);
}

void GarageCarRotator::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GarageCarRotator::ConstructRotator);
}

void GarageCarRotator::ConstructRotator(IGarageProgressService& progress) {
    progress_ = &progress;
    // Enabling may have come before injection, when OnEnable had no service to listen to, so it
    // runs again here. Its leading Clear keeps a second run from doubling the listener.
    if (gameObject()->ActiveInHierarchy()) {
        OnEnable();
    }
}

void GarageCarRotator::OnEnable() {
    levelListener_.Clear();
    if (progress_ != nullptr) {
        levelListener_.Add(progress_->OnCarLevelUpdated(), [this](int) { StartLevelUpSpin(); });
    }
}

void GarageCarRotator::OnDisable() {
    levelListener_.Clear();
}

void GarageCarRotator::KillSpin() {
    if (levelUpSpin_.IsActive()) {
        levelUpSpin_.Kill();
    }
    levelUpSpin_ = engine::Tween();
}

void GarageCarRotator::OnDialogOpen() {
    KillSpin();
    targetRotationY_ = 0.0f;
    if (carTarget) {
        carTarget->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    }
}

void GarageCarRotator::Process() {
    if (levelUpSpin_.IsActive() || !carTarget) {
        return;
    }
    const float delta = engine::Time::DeltaTime();
    if (!dragging_) {
        // With the default values a frame of 0.05 s adds 1 degree, and the easing below uses a
        // factor of 0.05 * 8 = 0.4.
        targetRotationY_ += delta * autorotateSpeed;
    }
    carTarget->SetRotation(engine::Quaternion::Lerp(
        carTarget->Rotation(), engine::Quaternion::Euler(0.0f, targetRotationY_, 0.0f),
        delta * rotationSmoothing));
}

void GarageCarRotator::OnBeginDrag(engine::PointerEventData& eventData) {
    dragging_ = true;
    lastDragPosition_ = eventData.position;
}

void GarageCarRotator::OnDrag(engine::PointerEventData& eventData) {
    // At the default sensitivity a move of 3 units to the right lowers the angle by 30 degrees.
    // During a spin the angle still changes, though Process does not apply it.
    targetRotationY_ -= (eventData.position.x - lastDragPosition_.x) * swipeSensitivity;
    lastDragPosition_ = eventData.position;
}

void GarageCarRotator::OnEndDrag(engine::PointerEventData&) {
    dragging_ = false;
}

void GarageCarRotator::StartLevelUpSpin() {
    KillSpin();
    if (!carTarget) {
        return;
    }
    // The turn is added to the present rotation, so a full -360 ends where it began, whatever the
    // angle was.
    levelUpSpin_ =
        engine::DoLocalRotate(*carTarget, engine::Vector3(0.0f, -360.0f, 0.0f),
                              rotationDurationOnLevelUp, engine::RotateMode::LocalAxisAdd);
    if (!rotationCurveOnLevelUp.Keys().empty()) {
        levelUpSpin_.SetEase(rotationCurveOnLevelUp);
    }
    // The callback may outlive the rotator, so it holds a Ref and checks it instead of capturing
    // this.
    levelUpSpin_.SetUpdate(true).OnComplete([self = engine::Ref<GarageCarRotator>(this)] {
        if (!self) {
            return;
        }
        self->levelUpSpin_ = engine::Tween();
        // Drags made during the spin leave no trace: auto-rotation goes on from the truck.
        self->targetRotationY_ = self->carTarget ? self->carTarget->EulerAngles().y : 0.0f;
    });
}

}  // namespace game
