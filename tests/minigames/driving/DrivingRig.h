#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audiofx/camera/CameraBehaviour.h"
#include "engine/camera/CameraShaker.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/math/AnimationCurve.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "foundation/frame/CoroutineRunner.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/CarMovement.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/JoystickInput.h"
#include "tests/support/ReadyScene.h"
#include "tests/support/WorldFrames.h"

namespace game::driving_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A ready scene with the routine runner, a held joystick, the game camera with its shaker
// (unless a test brings its own) and, on demand, the car at the origin driving along +x on an 8
// wide road.
class DrivingRig {
public:
    explicit DrivingRig(bool withCamera = true) {
        engine::Time::ResetForTests();
        engine::Random::InitState(7);
        engine::TweenManager::SetCurrent(&tweens);
        world.CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
        if (!withCamera) {
            return;
        }
        engine::GameObject* rig = world.CreateGameObject("CameraRig");
        rig->SetActive(false);  // the camera finds its shaker as it wakes
        shaker = world.CreateGameObject("GameCamera", *rig->transform())
                     ->AddComponent<engine::CameraShaker>();
        camera = rig->AddComponent<CameraBehaviour>();
        camera->Construct(joystick);
        rig->SetActive(true);
    }
    ~DrivingRig() {
        test_support::DestroyAllObjects(world);
        engine::TweenManager::SetCurrent(nullptr);
        engine::Time::ResetForTests();
    }
    DrivingRig(const DrivingRig&) = delete;
    DrivingRig& operator=(const DrivingRig&) = delete;

    // The car, started: a constant curve speed unless a curve is given.
    CarBehaviour& MakeCar(float speed = 10.0f, engine::AnimationCurve curve = {}) {
        engine::GameObject* object = world.CreateGameObject("Car");
        object->SetActive(false);  // wakes once its fields are set, as a loaded car does
        movement = object->AddComponent<CarMovement>();
        movement->moveSpeedCurve =
            curve.Length() > 0 ? curve : engine::AnimationCurve({{0.0f, speed, 0.0f, 0.0f}});
        movement->steerSensitivity = 4.0f;
        movement->roadWidth = 8.0f;
        movement->maxWheelTurnAngle = 30.0f;
        movement->Construct(joystick);
        car = object->AddComponent<CarBehaviour>();
        car->carMovement = movement;
        car->Construct(joystick);
        object->SetActive(true);
        return *car;
    }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            loop.Step(seconds);
        }
    }
    // Frames until `seconds` more of game time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::LogCapture log;
    engine::TweenManager tweens;
    test_support::FakeSceneService scenes;
    test_support::ReadyScene ready{scenes};
    test_support::JoystickInput joystick;
    engine::World world;
    engine::FrameLoop loop{world};
    CameraBehaviour* camera = nullptr;
    engine::CameraShaker* shaker = nullptr;
    CarBehaviour* car = nullptr;
    CarMovement* movement = nullptr;
};

}  // namespace game::driving_test
