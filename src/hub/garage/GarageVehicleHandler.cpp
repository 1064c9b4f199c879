/*
 * Decides at scene start whether the hub truck is visible or waits for the mechanic. Once the
 * scene is ready, a completed unlock objective shows it at once; otherwise it is hidden and
 * listens to the mechanic widget's shared event, which shows it and plays its appear clip.
 * Construct has to run before the ready callback, which does nothing without the objective system.
 */
#include "hub/garage/GarageVehicleHandler.h"

#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Constants.h"
#include "hub/garage/MechanicFloatingExpandingWidget.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void GarageVehicleHandler::Describe(engine::Schema<GarageVehicleHandler>& s) {
    s.Field("vehicleVisualsChanger", &GarageVehicleHandler::vehicleVisualsChanger);
}

void GarageVehicleHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &GarageVehicleHandler::Construct);
}

void GarageVehicleHandler::Construct(ISceneService& scene, IObjectiveSystem& objectives) {
    objectives_ = &objectives;
    subscriptions_.Clear();
    // The interaction event is static and outlives a scene, so its subscription is dropped as soon
    // as a scene change starts.
    subscriptions_.Add(scene.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void GarageVehicleHandler::Awake() {
    // The component may be gone when this callback runs, hence the Ref that is checked on entry.
    Scene::Ready([self = engine::Ref<GarageVehicleHandler>(this)] {
        if (!self || self->objectives_ == nullptr) {
            return;
        }
        const std::string unlock(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID);
        if (self->objectives_->IsObjectiveCompleted(unlock)) {
            self->gameObject()->SetActive(true);
            return;
        }
        // The raw pointer stays valid here because OnDestroy clears the bag and ends the
        // subscription with the component.
        self->subscriptions_.Add(MechanicFloatingExpandingWidget::OnInteract(),
                                 [raw = self.Get()] { raw->OnMechanicInteracted(); });
        self->gameObject()->SetActive(false);
    });
}

void GarageVehicleHandler::OnMechanicInteracted() {
    // Later interactions find the truck active and stop here, so the clip is not replayed.
    if (gameObject()->ActiveSelf()) {
        return;
    }
    gameObject()->SetActive(true);
    VehicleVisuals* visuals =
        vehicleVisualsChanger ? vehicleVisualsChanger->PlacedVisuals() : nullptr;
    engine::AnimationPlayer* player = visuals != nullptr ? visuals->AnimationPlayer() : nullptr;
    if (player == nullptr || visuals->AppearAnimation() == nullptr) {
        return;
    }
    engine::ClipTransition appear;
    appear.clip = visuals->appearAnimation;
    if (engine::AnimationState* state = player->Play(appear)) {
        // The player may be destroyed before the clip ends, so it is held by Ref and tested.
        state->SetEndEvent([player = engine::Ref<engine::AnimationPlayer>(player)] {
            if (player) {
                player->StopAll();
            }
        });
    }
}

}  // namespace game
