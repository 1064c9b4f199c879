/*
 * Turns a touch drag into a steering vector. A press shows the holder at the touch point and
 * records that point as the origin, each drag measures its offset from there, and a release hides
 * the holder and zeroes the vector. Press and drag go through the same local-space conversion, so
 * their points can be subtracted.
 */
#include "ui/input/FloatingJoystick.h"

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void FloatingJoystick::Awake() {
    // The handle's resting place: drags are added to it and a release returns to it, so it has to
    // be read before the handle first moves.
    startPos_ = handle->AnchoredPosition();
    stickHolder->gameObject()->SetActive(false);
}

engine::Vector2 FloatingJoystick::LocalPoint(const engine::PointerEventData& eventData) const {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *inputRect, eventData.position, eventData.pressEventCamera.Get(), local);
    return local;
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    stickHolder->gameObject()->SetActive(true);
    pointerDownPos_ = LocalPoint(eventData);
    stickHolder->SetAnchoredPosition(pointerDownPos_);
}

void FloatingJoystick::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 offset =
        engine::Vector2::ClampMagnitude(LocalPoint(eventData) - pointerDownPos_, movementRange);
    handle->SetAnchoredPosition(startPos_ + offset);
    // The offset is at most movementRange long: with a range of 50, drags of (30, 40) and (60, 80)
    // both give (0.6, 0.8).
    direction_ = offset / movementRange;

    // The indicator is drawn pointing up; turn it towards the drag.
    const float degrees = -std::atan2(direction_.x, direction_.y) * engine::Mathf::Rad2Deg;
    // With x as the first argument of atan2, straight up is 0 degrees and a drag to the right
    // gives -90, a clockwise turn.
    directionIndicator->SetRotation(engine::Quaternion::Euler(0.0F, 0.0F, degrees));
    // A full diagonal sums to about 1.41, hence the cap; a drag of (10, 0) with a range of 50
    // gives 0.2.
    const float alpha = engine::Mathf::Min(std::fabs(direction_.x) + std::fabs(direction_.y), 1.0F);
    arrowImage->SetColor(engine::Color(1.0F, 1.0F, 1.0F, alpha));
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    OnPointerUp();
}

void FloatingJoystick::OnPointerUp() {
    stickHolder->gameObject()->SetActive(false);
    handle->SetAnchoredPosition(startPos_);
    direction_ = engine::Vector2::zero;
}

}  // namespace game
