/*
 * Integrates one gauge's value from valve turns: Adjust only records the latest sense and angle,
 * and Process turns them into a velocity and then into a value held within 0 to 1. Settling
 * latches completed_, after which Process does nothing. The widget is told before OnCompleted is
 * raised.
 */
#include "minigames/games/pipe/Pressure.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "minigames/games/pipe/PressureWidget.h"

namespace game {

Pressure::Pressure(float angle, float threshold, float value)
    : CurrentValue(std::clamp(value, 0.0F, 1.0F)), angle_(angle), threshold_(threshold) {}

void Pressure::Adjust(float direction, float rotationZ) {
    direction_ = direction;
    currentRotationZ_ = rotationZ;
}

bool Pressure::IsInRange() const {
    const float value = CurrentValue.Value();
    return value >= angle_ - threshold_ / 2.0F && value <= angle_ + threshold_ / 2.0F;
}

void Pressure::Process(float dt) {
    if (completed_) {
        return;
    }
    // Only a change of angle since the previous step accelerates, so a valve held still coasts
    // even though direction_ keeps its old sense.
    if (!engine::Mathf::Approximately(currentRotationZ_, lastRotationZ_)) {
        velocity_ =
            std::clamp(velocity_ + direction_ * ACCELERATION * dt, -MAX_VELOCITY, MAX_VELOCITY);
    } else if (velocity_ > 0.0F) {
        velocity_ = std::max(0.0F, velocity_ - DECELERATION * dt);
    } else if (velocity_ < 0.0F) {
        velocity_ = std::min(0.0F, velocity_ + DECELERATION * dt);
    }
    lastRotationZ_ = currentRotationZ_;
    const float moved = CurrentValue.Value() + velocity_ * dt;
    CurrentValue.SetValue(moved);
    CurrentValue.SetValue(std::clamp(moved, 0.0F, 1.0F));
    if (CurrentValue.Value() >= 1.0F || CurrentValue.Value() <= 0.0F) {
        velocity_ = 0.0F;
    }
    if (IsInRange() && std::fabs(velocity_) <= RestingSpeed) {
        // Set before the event, whose listener in the service asks the gauges for Completed().
        completed_ = true;
        if (PressureWidget* shown = Widget.Get()) {
            shown->Complete();
        }
        OnCompleted.Raise();
    }
}

}  // namespace game
