#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class AbstractCameraTargetSetter;
class CarEffects;
class CarMovement;
class IInputService;

// The player's car of a driving scene, the one the road's triggers and crowds read. Once the
// scene is ready it sets up its movement and effects, points the camera at itself and starts
// the drive; a joystick push starts it earlier.
class CarBehaviour : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<CarMovement> carMovement;                        // set in the scene
    engine::Ref<CarEffects> carEffects;                          // set in the scene
    engine::Ref<AbstractCameraTargetSetter> cameraTargetSetter;  // set in the scene

    static void Describe(engine::Schema<CarBehaviour>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IInputService& input);

    // The current scene's car; a destroyed one reads as absent.
    static CarBehaviour* Instance();

    CarMovement* Movement() const { return carMovement.Get(); }
    bool DriveStarted() const { return driveStarted_; }
    void SetDriveStarted(bool started) { driveStarted_ = started; }
    engine::Event<>& OnDrivingStarted() { return drivingStarted_; }
    void StartDriving();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Begin();

    IInputService* input_ = nullptr;
    bool driveStarted_ = false;
    engine::Event<> drivingStarted_;
};

}  // namespace game
