/*
 * Scrolls while fewer than two fingers touch and turns drag events into zoom steps otherwise.
 * Update records both finger positions when either touch begins, and ZoomStep measures the current
 * finger distance against that record.
 */
#include "ui/controls/PinchScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

PinchScrollRect::~PinchScrollRect() = default;

void PinchScrollRect::Update() {
    if (engine::Input::TouchCount() < 2) {
        return;
    }
    const engine::Touch zero = engine::Input::GetTouch(0);
    const engine::Touch one = engine::Input::GetTouch(1);
    if (zero.phase == engine::TouchPhase::Began || one.phase == engine::TouchPhase::Began) {
        touchZeroOrigin_ = zero.position;
        touchOneOrigin_ = one.position;
        lastDeltaMagnitude_ = 0.0F;
    }
}

void PinchScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (engine::Input::TouchCount() < 2) {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void PinchScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (engine::Input::TouchCount() < 2) {
        ScrollRect::OnDrag(eventData);
        return;
    }
    ZoomStep();
}

void PinchScrollRect::ZoomStep() {
    const engine::Vector2 zero = engine::Input::GetTouch(0).position;
    const engine::Vector2 one = engine::Input::GetTouch(1).position;
    // Measured from the start of the pinch, not from the last frame: fingers 100 pixels apart at
    // first and 130 now give 30.
    const float delta = (zero - one).Magnitude() - (touchZeroOrigin_ - touchOneOrigin_).Magnitude();
    if (!(std::abs(delta) > PINCH_ZOOM_TRESHOLD)) {
        return;
    }
    const float dt = engine::Time::UnscaledDeltaTime();
    const float fraction = std::clamp(dt * 5.0F * PINCH_ZOOM_SENSITIVITY, 0.0F, 1.0F);
    lastDeltaMagnitude_ += (delta - lastDeltaMagnitude_) * fraction;
    // Reports what the smoothed value has yet to catch up: with dt 0.02 the fraction is 0.1, so a
    // first delta of 30 moves it to 3 and raises 0.02 * 27 = 0.54.
    OnZoomDeltaChanged.Raise(dt * (delta - lastDeltaMagnitude_));
}

}  // namespace game
