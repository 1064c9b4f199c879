#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class CarBehaviour;
class IInputService;

// Drives the car along +x at the speed its curve gives for the time driven, steered across
// the road by the joystick's x. A road edge bounces it back towards the centre with the
// steering locked for the bounce. A positive steer (stick right) turns the car towards -z.
class CarMovement : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kWallPush = 0.8f;
    static constexpr float kWallPushSeconds = 0.2f;
    static constexpr float kWallSteer = 0.8f;
    static constexpr float kWallSettleSteer = 0.4f;
    static constexpr float kWallSteerSeconds = 0.1f;

    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> wheelFLeft;
    engine::Ref<engine::Transform> wheelFRight;
    engine::Ref<engine::Transform> wheelLeft;
    engine::Ref<engine::Transform> wheelRight;
    engine::Ref<engine::Transform> wheelRareAxis;
    engine::AnimationCurve moveSpeedCurve;  // units per second over the seconds driven
    float steerSensitivity = 1.0f;
    float bodyTiltAmount = 0.0f;     // degrees per unit of steer
    float maxWheelTurnAngle = 0.0f;  // degrees
    float roadWidth = 8.0f;
    int wheeSpinSpeed = -60;
    bool controlsEnabled = true;

    static void Describe(engine::Schema<CarMovement>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IInputService& input);

    // The road's centre line is where the car stands now.
    void Init(CarBehaviour& carBehaviour);

    float RoadCenter() const { return roadCenter_; }
    void SetRoadCenter(float z) { roadCenter_ = z; }
    bool TouchingWallLeft() const;
    bool TouchingWallRight() const;
    engine::Event<>& OnWallSmashed() { return wallSmashed_; }

    float SteerAmount() const { return steerAmount_; }
    float SteerAmountForSound() const { return steerAmountForSound_; }
    float ElapsedTime() const { return elapsedTime_; }
    float DefaultDrivingSpeed() const { return defaultDrivingSpeed_; }
    // What the car moves forward by per second at this curve speed and the current steer.
    float ForwardSpeed(float speed) const;

    // Bounces the car 0.8 towards `direction` (+1: +z) with the steering locked; ignored
    // while the steering is locked.
    void AnimateWallImpact(float direction);

protected:
    void Update() override;

private:
    // The steer keeps its feel as the speed grows; 1 while the start speed is not positive.
    float SpeedRatio(float speed) const;
    // The bounce's tweens set the steer; the eased stick follows, so steering resumes there.
    void SetSteerAmount(float steer);
    void Steer(float speed, float delta);
    void MoveForward(float delta);
    void TurnVisuals(float delta);
    void SpinWheels(float delta);

    IInputService* input_ = nullptr;
    CarBehaviour* carBehaviour_ = nullptr;
    float roadCenter_ = 0.0f;
    float steerAmount_ = 0.0f;
    float easedStick_ = 0.0f;
    float steerRatio_ = 1.0f;
    float steerAmountForSound_ = 0.0f;
    float elapsedTime_ = 0.0f;
    float defaultDrivingSpeed_ = 0.0f;
    engine::Event<> wallSmashed_;
};

}  // namespace game
