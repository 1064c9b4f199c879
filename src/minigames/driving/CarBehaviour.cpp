/*
 * Makes the car reachable through SceneInstance and runs its start-up. Awake registers the car and
 * queues Begin for when the scene is ready; Begin sets up movement, effects and camera, then calls
 * StartDriving. CarMovement polls the driveStarted_ flag before it moves, while CarEffects waits
 * for the event.
 */
#include "minigames/driving/CarBehaviour.h"

#include "audiofx/camera/CameraTargetSetters.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/SceneInstance.h"
#include "minigames/driving/CarEffects.h"
#include "minigames/driving/CarMovement.h"
#include "ui/input/IInputService.h"

namespace game {

void CarBehaviour::Describe(engine::Schema<CarBehaviour>& s) {
    s.Field("carMovement", &CarBehaviour::carMovement);
    s.Field("carEffects", &CarBehaviour::carEffects);
    s.Field("cameraTargetSetter", &CarBehaviour::cameraTargetSetter);
}

void CarBehaviour::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CarBehaviour::Construct);
}

void CarBehaviour::Construct(IInputService& input) {
    input_ = &input;
}

CarBehaviour* CarBehaviour::Instance() {
    return SceneInstance<CarBehaviour>::Get();
}

void CarBehaviour::StartDriving() {
    // Set before the event is raised, so a listener that asks DriveStarted already gets true.
    driveStarted_ = true;
    drivingStarted_();
}

void CarBehaviour::Awake() {
    // The first car to wake keeps the slot; a later one removes its own component and leaves the
    // rest of its object in place.
    if (CarBehaviour* live = Instance(); live != nullptr && live != this) {
        engine::log::Error("CarBehaviour already exists, deleting this component (" +
                           gameObject()->Name() + ")");
        gameObject()->DestroyComponent(*this);
    } else {
        SceneInstance<CarBehaviour>::Set(this);
    }
    // The callback may run after this component is destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    Scene::Ready([self = engine::Ref<CarBehaviour>(this)] {
        if (CarBehaviour* car = self.Get()) {
            car->Begin();
        }
    });
}

void CarBehaviour::OnDestroy() {
    SceneInstance<CarBehaviour>::Clear(this);
}

void CarBehaviour::Begin() {
    if (CarMovement* movement = carMovement.Get()) {
        movement->Init(*this);
    } else {
        engine::log::Error("CarBehaviour on " + gameObject()->Name() +
                           " names no CarMovement; the car stands still");
    }
    if (CarEffects* effects = carEffects.Get()) {
        effects->Init(*this);
    }
    if (AbstractCameraTargetSetter* setter = cameraTargetSetter.Get()) {
        setter->SetCameraTarget();
    }
    // Must stay last: CarEffects subscribes to the event inside Init and would miss a start raised
    // before it.
    StartDriving();
}

void CarBehaviour::Update() {
    // The squared length is compared, so 1e-10 means a push longer than 0.00001. input_ is null
    // until Construct has run.
    if (!driveStarted_ && input_ != nullptr && input_->InputDirection().SqrMagnitude() >= 1e-10f) {
        StartDriving();
    }
}

}  // namespace game
