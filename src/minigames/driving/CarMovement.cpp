/*
 * Drives the car along x and steers it across z. Init must come first, as it records the road
 * centre and the starting speed. Each Update then advances elapsedTime_, the position on the speed
 * curve, eases the stick into steerAmount_, checks the walls, and moves and turns the car from
 * that one value. A wall hit takes the controls away, and tweens write steerAmount_ through
 * SetSteerAmount until they are done.
 */
#include "minigames/driving/CarMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/scenes/Scene.h"
#include "minigames/driving/CarBehaviour.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

// The yaw in [0, 360).
float Yaw(const engine::Transform& transform) {
    // fmod keeps the sign of its input, so a negative angle needs one more turn added: -30 becomes
    // 330, while 725 becomes 5.
    const float yaw = std::fmod(transform.EulerAngles().y, 360.0f);
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

// The factor is the share of the remaining turn covered this frame; the clamp stops a long frame
// from turning past the goal.
void TurnTowards(engine::Transform& transform, const engine::Quaternion& goal, float factor) {
    transform.SetRotation(
        engine::Quaternion::Lerp(transform.Rotation(), goal, std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace

void CarMovement::Describe(engine::Schema<CarMovement>& s) {
    s.Field("body", &CarMovement::body);
    s.Field("wheelFLeft", &CarMovement::wheelFLeft);
    s.Field("wheelFRight", &CarMovement::wheelFRight);
    s.Field("wheelLeft", &CarMovement::wheelLeft);
    s.Field("wheelRight", &CarMovement::wheelRight);
    s.Field("wheelRareAxis", &CarMovement::wheelRareAxis);
    s.Field("moveSpeedCurve", &CarMovement::moveSpeedCurve);
    s.Field("steerSensitivity", &CarMovement::steerSensitivity).AtLeast(0.0);
    s.Field("bodyTiltAmount", &CarMovement::bodyTiltAmount);
    s.Field("maxWheelTurnAngle", &CarMovement::maxWheelTurnAngle);
    s.Field("roadWidth", &CarMovement::roadWidth).AtLeast(0.0);
    s.Field("wheeSpinSpeed", &CarMovement::wheeSpinSpeed);
    s.Field("controlsEnabled", &CarMovement::controlsEnabled);
}

void CarMovement::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CarMovement::Construct);
}

void CarMovement::Construct(IInputService& input) {
    input_ = &input;
}

void CarMovement::Init(CarBehaviour& carBehaviour) {
    carBehaviour_ = &carBehaviour;
    // The centre is wherever the car stands when Init runs, so the scene has to place it mid-road.
    // Both walls and the camera are measured from here.
    roadCenter_ = transform()->Position().z;
    // The speed at time 0 is the base that SpeedRatio divides by.
    defaultDrivingSpeed_ = moveSpeedCurve.Evaluate(0.0f);
    if (moveSpeedCurve.Length() == 0) {
        engine::log::Error("CarMovement on " + gameObject()->Name() +
                           " has an empty speed curve; the car stands still");
    }
}

bool CarMovement::TouchingWallLeft() const {
    // The walls count as touched at the edge itself. With a centre of 0 and a width of 8, the left
    // wall is z -4 and below, the right one z 4 and above.
    return transform()->Position().z <= roadCenter_ - roadWidth * 0.5f;
}

bool CarMovement::TouchingWallRight() const {
    return transform()->Position().z >= roadCenter_ + roadWidth * 0.5f;
}

float CarMovement::SpeedRatio(float speed) const {
    // A car now at 15 that started at 10 gives 1.5. A starting speed of zero gives 1 instead of a
    // division by zero.
    return defaultDrivingSpeed_ > 0.0f ? speed / defaultDrivingSpeed_ : 1.0f;
}

void CarMovement::SetSteerAmount(float steer) {
    steerAmount_ = steer;
    // Works back to the stick value that would produce this steer, so Steer later eases on from
    // where a tween ended instead of jumping. A steer of 0.6 at a ratio of 1.5 stores 0.4.
    easedStick_ = steerRatio_ != 0.0f ? steer / steerRatio_ : steer;
}

float CarMovement::ForwardSpeed(float speed) const {
    // Steering to either side costs speed: at speed 10, a steer of 1 or -1 leaves 8. The floor of
    // 0 keeps hard steering from driving the car backwards.
    return std::max(0.0f, speed - 2.0f * std::abs(steerAmount_));
}

void CarMovement::Update() {
    // Time does not advance before the drive starts, so the speed curve begins at 0 with the first
    // driven frame.
    if (!Scene::IsReady() || carBehaviour_ == nullptr || !carBehaviour_->DriveStarted()) {
        return;
    }
    const float delta = engine::Time::DeltaTime();
    elapsedTime_ += delta;
    Steer(moveSpeedCurve.Evaluate(elapsedTime_), delta);
    if (TouchingWallRight()) {
        AnimateWallImpact(-1.0f);
    } else if (TouchingWallLeft()) {
        AnimateWallImpact(1.0f);
    }
    MoveForward(delta);
    TurnVisuals(delta);
    SpinWheels(delta);
}

void CarMovement::Steer(float speed, float delta) {
    // Returning before any write is what lets the wall tweens own steerAmount_ while the controls
    // are off. The sound amount also keeps its last value.
    if (!controlsEnabled || input_ == nullptr) {
        return;
    }
    // The ratio scales what the eased stick does, not what it eases from: scaling the eased
    // value itself each frame would grow it without bound once the car is faster than at the
    // start.
    steerRatio_ = SpeedRatio(speed);
    const float stick = input_->InputDirection().x;
    // The share of the gap to the stick closed this frame: a delta of 0.02 at a sensitivity of 5
    // closes a tenth of it.
    const float k = std::clamp(delta * steerSensitivity, 0.0f, 1.0f);
    easedStick_ += (stick - easedStick_) * k;
    // Taken before the speed ratio is applied, so the engine's intensity follows the stick and
    // does not rise with the car's speed.
    steerAmountForSound_ = std::abs(easedStick_);
    steerAmount_ = easedStick_ * steerRatio_;
}

// The step is applied in the car's own frame, so its yaw turns the motion twice.
void CarMovement::MoveForward(float delta) {
    engine::Transform& car = *transform();
    const float forward = ForwardSpeed(moveSpeedCurve.Evaluate(elapsedTime_));
    // Right already includes the yaw and Rotation adds it again, so a yaw of 10 degrees moves the
    // car along a line at 20 degrees.
    car.SetPosition(car.Position() + car.Rotation() * (car.Right() * (forward * delta)));
}

void CarMovement::TurnVisuals(float delta) {
    engine::Transform& car = *transform();
    // This sets a world rotation, so the car's own yaw has to be part of the goal or the body
    // would not turn with the car.
    if (engine::Transform* tilted = body.Get()) {
        TurnTowards(*tilted,
                    engine::Quaternion::Euler(bodyTiltAmount * steerAmount_, Yaw(car), 0.0f),
                    steerSensitivity * 10.0f * delta);
    }
    // The car turns less than its front wheels: with a maximum angle of 30 and a steer of 1, the
    // car aims for 18 degrees and the wheels for 39.
    const engine::Quaternion carGoal =
        engine::Quaternion::Euler(0.0f, maxWheelTurnAngle * 0.6f * steerAmount_, 0.0f);
    car.SetLocalRotation(engine::Quaternion::Lerp(
        car.Rotation(), carGoal, std::clamp(steerSensitivity * delta, 0.0f, 1.0f)));
    const engine::Quaternion wheelGoal =
        engine::Quaternion::Euler(0.0f, steerAmount_ * maxWheelTurnAngle * 1.3f, 0.0f);
    for (engine::Transform* wheel : {wheelFLeft.Get(), wheelFRight.Get()}) {
        if (wheel != nullptr) {
            TurnTowards(*wheel, wheelGoal, steerSensitivity * 1.5f * delta);
        }
    }
}

void CarMovement::SpinWheels(float delta) {
    const float degrees = elapsedTime_ * static_cast<float>(wheeSpinSpeed) * delta;
    for (engine::Transform* wheel : {wheelLeft.Get(), wheelRight.Get(), wheelRareAxis.Get()}) {
        if (wheel != nullptr) {
            // Self space keeps the spin on the wheel's own axis, whichever way the car is facing.
            wheel->Rotate(engine::Vector3::forward, degrees, engine::Space::Self);
        }
    }
}

// The direction is the sign of the push along z: -1 away from the right wall, 1 away from the
// left. The steer targets are negated, so a hit on the right wall steers to kWallSteer and then to
// kWallSettleSteer.
void CarMovement::AnimateWallImpact(float direction) {
    // The car can still be touching the wall in the frames after a hit; this check stops the
    // impact from starting over each time. It also means no impact while the controls are off for
    // another reason.
    if (!controlsEnabled) {
        return;
    }
    controlsEnabled = false;
    engine::Transform& car = *transform();
    engine::DoMoveZ(car, car.Position().z + kWallPush * direction, kWallPushSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(*this);
    wallSmashed_();
    auto& tweens = engine::TweenManager::Current();
    const auto steer = [this] { return steerAmount_; };
    const auto setSteer = [this](const float& value) { SetSteerAmount(value); };
    const engine::Ref<CarMovement> self(this);
    tweens.To<float>(steer, setSteer, -kWallSteer * direction, kWallSteerSeconds)
        .SetTarget(*this)
        .OnComplete([self, steer, setSteer, direction] {
            // steer and setSteer capture this directly, so the component must be known to be alive
            // before they are handed to the second tween.
            if (self.Get() == nullptr) {
                return;
            }
            engine::TweenManager::Current()
                .To<float>(steer, setSteer, -kWallSettleSteer * direction, kWallSteerSeconds)
                .SetTarget(*self.Get())
                .OnComplete([self] {
                    if (CarMovement* movement = self.Get()) {
                        // The player steers again only after both steer tweens, each
                        // kWallSteerSeconds long, have completed.
                        movement->controlsEnabled = true;
                    }
                });
        });
}

}  // namespace game
