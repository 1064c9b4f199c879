#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/utils/Observable.h"

namespace game {

class PressureWidget;

// One gauge: turning its valve accelerates the pressure, letting go lets it coast to rest.
// The gauge is done once its pressure rests inside its band [Angle - Threshold/2,
// Angle + Threshold/2].
class Pressure {
public:
    static constexpr float ACCELERATION = 0.2F;
    static constexpr float DECELERATION = 0.28F;
    static constexpr float MAX_VELOCITY = 2.0F;
    // The speed at or below which a pressure counts as resting.
    static constexpr float RestingSpeed = 0.05F;

    Pressure(float angle, float threshold, float value = 0.0F);

    Observable<float> CurrentValue;
    float Angle() const { return angle_; }
    float Threshold() const { return threshold_; }
    bool Completed() const { return completed_; }
    float Velocity() const { return velocity_; }
    // The gauge on screen; empty once its scene is gone.
    engine::Ref<PressureWidget> Widget;

    // The valve's last turn: its sense (-1, 0, +1) and its angle now.
    void Adjust(float direction, float rotationZ);
    // One physics step of dt real seconds.
    void Process(float dt);
    bool IsInRange() const;

    engine::Event<> OnCompleted;

private:
    float angle_;
    float threshold_;
    bool completed_ = false;
    float velocity_ = 0.0F;
    float direction_ = 0.0F;
    float currentRotationZ_ = 0.0F;
    float lastRotationZ_ = 0.0F;
};

}  // namespace game
