/*
 * Plays a vehicle's clips, flashes and particles on request. The clip methods go through PlayClip,
 * which answers null when nothing can play, and PlayArriveToExpedition builds its end callback on
 * that answer. Flash works on the controllers collected in Awake, while the visuals update uses
 * its own assigned lists.
 */
#include "hub/garage/VehicleVisuals.h"

#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void VehicleVisuals::Describe(engine::Schema<VehicleVisuals>& s) {
    s.Implements<IVehicleVisuals>();
    s.Field("animationPlayer", &VehicleVisuals::animationPlayer);
    s.Field("visualsUpdatedAnimation", &VehicleVisuals::visualsUpdatedAnimation);
    s.Field("objectiveCompletedAnimation", &VehicleVisuals::objectiveCompletedAnimation);
    s.Field("arriveToExpeditionAnimation", &VehicleVisuals::arriveToExpeditionAnimation);
    s.Field("idleAnimation", &VehicleVisuals::idleAnimation);
    s.Field("newPartsMaterialControllers", &VehicleVisuals::newPartsMaterialControllers);
    s.Field("particlesToPlayOnVisualsUpdate", &VehicleVisuals::particlesToPlayOnVisualsUpdate);
    // Not played in this class: GarageVehicleHandler reads the clip and plays it when the truck is
    // revealed.
    s.Field("appearAnimation", &VehicleVisuals::appearAnimation);
}

void VehicleVisuals::Awake() {
    // The list is rebuilt from the children present now; a controller added to the hierarchy later
    // is not flashed.
    materialControllers_.clear();
    for (IObjectiveFlash* controller :
         gameObject()->GetComponentsInChildren<IObjectiveFlash>(true)) {
        materialControllers_.emplace_back(controller);
    }
}

engine::AnimationState* VehicleVisuals::PlayClip(const engine::ClipTransition& clip) {
    // A missing player or an unassigned clip is a normal case that gives null, so callers must
    // test the state before using it.
    if (!animationPlayer || clip.clip.Get() == nullptr) {
        return nullptr;
    }
    return animationPlayer->Play(clip);
}

void VehicleVisuals::PlayVisualsUpdateEffects() {
    // Flashes just the assigned new parts, unlike Flash. An empty slot is passed over silently
    // here, while an empty particle slot below is logged.
    for (const auto& part : newPartsMaterialControllers) {
        if (part) {
            part->ObjectiveFlash();
        }
    }
    for (const auto& particles : particlesToPlayOnVisualsUpdate) {
        if (!particles) {
            engine::log::Error("Particles in particlesToPlayOnVisualsUpdate is null (" +
                               gameObject()->Name() + ")");
            // One empty slot must not keep the remaining particles from playing.
            continue;
        }
        particles->Play();
    }
}

engine::AnimationState* VehicleVisuals::PlayVisualsUpdatedAnimation() {
    return PlayClip(visualsUpdatedAnimation);
}

engine::AnimationState* VehicleVisuals::PlayObjectiveCompletedAnimation() {
    return PlayClip(objectiveCompletedAnimation);
}

engine::AnimationState* VehicleVisuals::PlayArriveToExpeditionAnimation() {
    return PlayClip(arriveToExpeditionAnimation);
}

engine::AnimationState* VehicleVisuals::PlayIdleAnimation() {
    return PlayClip(idleAnimation);
}

void VehicleVisuals::Flash() {
    for (const auto& controller : materialControllers_) {
        if (!controller) {
            engine::log::Error("materialController in materialControllers is null");
            continue;
        }
        controller->ObjectiveFlash();
    }
}

void VehicleVisuals::PlayArriveToExpedition(std::function<void()> onEnd) {
    engine::AnimationState* state = PlayArriveToExpeditionAnimation();
    // With nothing to play there is no end event, so the callback runs at once and a caller
    // waiting for the arrival still goes on. The function must not be empty, since calling an
    // empty std::function throws.
    if (state == nullptr) {
        onEnd();
        return;
    }
    // The callback is handed over to the state and must not be used after this.
    state->SetEndEvent(std::move(onEnd));
}

void VehicleVisuals::StopAnimation() {
    if (animationPlayer) {
        animationPlayer->StopAll();
    }
}

}  // namespace game
