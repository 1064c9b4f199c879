/*
 * Turns pointer drags into valve rotation and passes each turn's sense and z angle to the bound
 * Pressure. A press stores the marker's rotation and the inverse of the look towards the pointer;
 * a drag applies the change in look to that stored rotation, and Rotate poses the marker and the
 * wheel. Setup must bind a gauge first, as input is ignored without one and once it has completed.
 */
#include "minigames/games/pipe/PressurePointerHandler.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "minigames/games/pipe/Pressure.h"

namespace game {
namespace {

// fmod keeps the sign of its dividend, so a negative remainder is lifted by a full turn: -30
// becomes 330, and 725 becomes 5.
float Wrapped360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}

}  // namespace

void PressurePointerHandler::Describe(engine::Schema<PressurePointerHandler>& s) {
    s.Field("innerWheel", &PressurePointerHandler::innerWheel);
    s.Field("indicator", &PressurePointerHandler::indicator);
}

void PressurePointerHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PressurePointerHandler::Construct);
}

void PressurePointerHandler::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void PressurePointerHandler::Setup(Pressure* pressure) {
    pressure_ = pressure;
    if (engine::RectTransform* marker = indicator.Get()) {
        marker->gameObject()->SetActive(true);
    }
}

// No bound gauge counts as done, which is what lets Rotate dereference pressure_ after this check.
bool PressurePointerHandler::IsDone() const {
    return pressure_ == nullptr || pressure_->Completed();
}

// Gives the rotation looking from the marker to the pointer's point on the marker's rectangle
// plane, with z as the up vector. When it returns false, look has not been written.
bool PressurePointerHandler::Project(const engine::PointerEventData& eventData,
                                     engine::Quaternion& look) const {
    const engine::RectTransform* marker = indicator.Get();
    engine::Vector3 point;
    if (marker == nullptr ||
        !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *marker, eventData.position, eventData.pressEventCamera.Get(), point)) {
        return false;
    }
    look = engine::Quaternion::LookRotation(point - marker->Position(), {0.0F, 0.0F, 1.0F});
    return true;
}

void PressurePointerHandler::OnPointerDown(engine::PointerEventData& eventData) {
    if (IsDone()) {
        return;
    }
    if (const engine::RectTransform* marker = indicator.Get()) {
        dragStartRotation_ = marker->LocalRotation();
    }
    engine::Quaternion look;
    if (Project(eventData, look)) {
        dragStartInverseRotation_ = engine::Quaternion::Inverse(look);
    }
    OnMouseDown.Raise();
}

void PressurePointerHandler::OnDrag(engine::PointerEventData& eventData) {
    engine::Quaternion look;
    if (IsDone() || !Project(eventData, look)) {
        return;
    }
    // Read from right to left: the pose at the press, minus the look at the press, plus the look
    // now. While the pointer hasn't moved the two looks cancel, so the marker doesn't jump when it
    // is grabbed off its current direction.
    const engine::Vector3 euler =
        (look * dragStartInverseRotation_ * dragStartRotation_).EulerAngles();
    Rotate({Wrapped360(euler.x), Wrapped360(euler.y), Wrapped360(euler.z)});
}

void PressurePointerHandler::Rotate(const engine::Vector3& eulerAngles) {
    if (IsDone()) {
        return;
    }
    if (engine::RectTransform* marker = indicator.Get()) {
        marker->SetLocalEulerAngles(eulerAngles);
    }
    if (engine::Transform* wheel = innerWheel.Get()) {
        wheel->SetLocalEulerAngles(eulerAngles);
    }
    pressure_->Adjust(GetRotationDirection(eulerAngles.z), eulerAngles.z);
    if (sounds_ != nullptr) {
        sounds_->Play2D(sounds_->Events().waterMiniGameValveRotationChange);
    }
}

float PressurePointerHandler::GetRotationDirection(float currentZAngle) {
    if (isFirstFrame_) {
        isFirstFrame_ = false;
        previousZAngle_ = currentZAngle;
        return 0.0F;
    }
    // Takes the short way across the 0/360 seam: from 350 to 10 the raw difference of -340 becomes
    // +20, a counter-clockwise turn, so -1 is returned.
    float delta = currentZAngle - previousZAngle_;
    if (delta > 180.0F) {
        delta -= 360.0F;
    } else if (delta < -180.0F) {
        delta += 360.0F;
    }
    previousZAngle_ = currentZAngle;
    if (delta > 0.0F) {
        return -1.0F;
    }
    return delta < 0.0F ? 1.0F : 0.0F;
}

void PressurePointerHandler::Complete() {
    if (engine::RectTransform* marker = indicator.Get()) {
        marker->gameObject()->SetActive(false);
    }
}

}  // namespace game
