/*
 * Links the tutorial's completion to the car's steering in two stages. The end of the scene change
 * triggers the search for the dialog and the car, and the dialog's completion event then sets
 * controlsEnabled.
 */
#include "minigames/driving/EnableCarControlsOnTutorialFinish.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "minigames/driving/CarMovement.h"
#include "minigames/driving/CarTutorialDialog.h"

namespace game {

void EnableCarControlsOnTutorialFinish::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &EnableCarControlsOnTutorialFinish::Construct);
}

void EnableCarControlsOnTutorialFinish::Construct(ISceneService& sceneService,
                                                  IUIManager& uiManager) {
    sceneService_ = &sceneService;
    uiManager_ = &uiManager;
    // OnEnable may have run before injection, when there was no service to subscribe to, so it is
    // repeated here. A component that is inactive now subscribes at its next enable.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void EnableCarControlsOnTutorialFinish::OnEnable() {
    if (sceneService_ != nullptr) {
        sceneChangeFinished_ = engine::ScopedSubscription(sceneService_->OnSceneChangeFinished(),
                                                          [this] { OnSceneChangeFinished(); });
    }
}

void EnableCarControlsOnTutorialFinish::OnDisable() {
    sceneChangeFinished_.Reset();
}

// The handler holds the car weakly: the dialog may outlive it.
void EnableCarControlsOnTutorialFinish::OnSceneChangeFinished() {
    auto* tutorial = uiManager_ != nullptr ? uiManager_->GetDialog<CarTutorialDialog>() : nullptr;
    // The car is looked up on this component's own object, so the two must sit together.
    CarMovement* movement = GetComponent<CarMovement>();
    if (tutorial == nullptr || movement == nullptr) {
        engine::log::Error("EnableCarControlsOnTutorialFinish on " + gameObject()->Name() +
                           ": no " + (tutorial == nullptr ? "CarTutorialDialog" : "CarMovement") +
                           "; the steering stays as it is");
        return;
    }
    // This subscription is not stored, so OnDisable does not remove it: once made, the unlock
    // still happens if this component is disabled before the lesson ends.
    tutorial->OnTutorialCompleted().Subscribe([car = engine::Ref<CarMovement>(movement)] {
        if (CarMovement* unlocked = car.Get()) {
            unlocked->controlsEnabled = true;
        }
    });
}

}  // namespace game
