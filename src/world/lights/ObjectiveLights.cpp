/*
 * Three components that switch a LightSource on and off as objectives and the darkness change. One
 * follows the camera's pans to an objective, one mirrors whether a watched object is shown, and
 * one lights a door until its objective is completed. Each subscribes in Construct and acts only
 * when an event arrives, so none of them sets its light during injection. A scene change or the
 * component's destruction drops the subscriptions, after which the light is no longer driven from
 * here.
 */
#include "world/lights/ObjectiveLights.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/objectives/ICameraFocusEvents.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IDisplayedObjectiveEvents.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/scenes/ISceneService.h"
#include "world/lights/LightSource.h"
#include "world/map/BunkerMapChunk.h"

namespace game {

void ObjectiveLight::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ObjectiveLight::Construct);
}

void ObjectiveLight::Construct(ISceneService& sceneService, ICameraFocusEvents& cinematicService,
                               ICompletedObjectives& objectiveSystem, ISounds& sounds) {
    // These pointers are used unchecked in the handlers, so they are set before the subscriptions
    // that can call them.
    objectiveSystem_ = &objectiveSystem;
    sounds_ = &sounds;
    lightSource_ = GetComponent<LightSource>();
    focusStarted_ = engine::ScopedSubscription(
        cinematicService.OnCameraFocusObjectiveStart(),
        [this](engine::Transform& target) { CameraFocusObjectiveStart(target); });
    focusEnded_ = engine::ScopedSubscription(cinematicService.OnCameraFocusObjectiveEnd(),
                                             [this] { CameraFocusObjectiveEnd(); });
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { UnSubscribe(); });
}

void ObjectiveLight::CameraFocusObjectiveStart(engine::Transform& target) {
    LightSource* light = lightSource_.Get();
    if (light != nullptr &&
        !objectiveSystem_->IsObjectiveCompleted(BunkerMapChunk::kBunkerObjectiveGuid)) {
        // Moving this object as well as passing the target covers a light that is already lit: its
        // Enable ignores the new target, but if it follows this object it still ends up at the
        // objective, at the place the target had when the pan began.
        transform()->SetPosition(target.Position());
        light->Enable(&target);
    }
    // Outside the condition on purpose of the music: the focus mode follows the pan even when
    // there is no light or the bunker objective is already completed.
    CameraFocusMode(true);
}

void ObjectiveLight::CameraFocusObjectiveEnd() {
    // No check of the objective is needed here, as disabling an unlit light does nothing.
    if (LightSource* light = lightSource_.Get()) {
        light->Disable();
    }
    CameraFocusMode(false);
}

void ObjectiveLight::CameraFocusMode(bool focus) {
    // Asked for at each switch and not kept; without a controller the pan goes on with the music
    // unchanged.
    if (IMusicController* music = sounds_->MusicController()) {
        music->CameraFocusMode(focus);
    }
}

void ObjectiveLight::UnSubscribe() {
    focusStarted_.Reset();
    focusEnded_.Reset();
    sceneChangeStarted_.Reset();
}

void ActivateLightSourceWhenTargetObjectActive::Describe(
    engine::Schema<ActivateLightSourceWhenTargetObjectActive>& s) {
    s.Field("activeObject", &ActivateLightSourceWhenTargetObjectActive::activeObject);
    s.Field("lightSource", &ActivateLightSourceWhenTargetObjectActive::lightSource);
}

void ActivateLightSourceWhenTargetObjectActive::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ActivateLightSourceWhenTargetObjectActive::Construct);
}

void ActivateLightSourceWhenTargetObjectActive::Construct(
    IDisplayedObjectiveEvents& objectiveSystem, ISceneService& sceneService,
    ILightService& lightService) {
    displayChanged_ = engine::ScopedSubscription(objectiveSystem.OnDisplayObjectiveChanged(),
                                                 [this] { SetLightSource(); });
    // The toggle's value is ignored: the watched object alone decides, and the toggle is just a
    // moment to look again.
    toggled_ =
        engine::ScopedSubscription(lightService.OnToggle(), [this](bool) { SetLightSource(); });
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { UnSubscribe(); });
}

bool ActivateLightSourceWhenTargetObjectActive::CanShowLightSource() const {
    const engine::GameObject* watched = activeObject.Get();
    // Looks at the whole hierarchy, so an object that is on under a switched-off parent counts as
    // hidden. An unset or destroyed object counts as hidden too, which puts the light out.
    return watched != nullptr && watched->ActiveInHierarchy();
}

void ActivateLightSourceWhenTargetObjectActive::SetLightSource() {
    LightSource* light = lightSource.Get();
    if (light == nullptr) {
        return;
    }
    if (CanShowLightSource()) {
        // The light follows this component's object, not the watched one. Repeated checks do not
        // restart it, because Enable ignores a light that is already lit.
        light->Enable(transform());
    } else {
        light->Disable();
    }
}

void ActivateLightSourceWhenTargetObjectActive::UnSubscribe() {
    displayChanged_.Reset();
    toggled_.Reset();
    sceneChangeStarted_.Reset();
}

void BunkerDoorLight::Describe(engine::Schema<BunkerDoorLight>& s) {
    s.Field("id", &BunkerDoorLight::id);
    s.Field("lightSource", &BunkerDoorLight::lightSource);
}

void BunkerDoorLight::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BunkerDoorLight::Construct);
}

void BunkerDoorLight::Construct(ICompletedObjectives& completed,
                                IObjectiveIdEvents& objectiveEvents,
                                IDisplayedObjectiveEvents& displayed, ISceneService& sceneService,
                                ILightService& lightService) {
    // Set before subscribing, since the handlers below read it without a check.
    completed_ = &completed;
    objectiveCompleted_ = engine::ScopedSubscription(
        objectiveEvents.OnObjectiveIdCompleted(),
        [this](const std::string& objectiveId) { OnObjectiveCompleted(objectiveId); });
    displayChanged_ = engine::ScopedSubscription(displayed.OnDisplayObjectiveChanged(),
                                                 [this] { OnDisplayObjectiveChanged(); });
    toggled_ =
        engine::ScopedSubscription(lightService.OnToggle(), [this](bool) { SetLightSource(); });
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { UnSubscribe(); });
}

// Runs on the darkness toggle, and is the one place in this class that lights the door; the two
// objective handlers can only put it out.
void BunkerDoorLight::SetLightSource() {
    LightSource* light = lightSource.Get();
    if (light == nullptr) {
        return;
    }
    if (completed_->IsObjectiveCompleted(id)) {
        light->Disable();
    } else {
        light->Enable(transform());
    }
}

void BunkerDoorLight::OnObjectiveCompleted(const std::string& objectiveId) {
    // Completions of other objectives arrive here too: with an id of "a", a completion of "b"
    // leaves the light alone. The id comes with the event, so completed_ need not be asked.
    if (objectiveId == id) {
        Disable();
    }
}

// A second way to notice completion: this event carries no id, so the door looks up its own
// objective. Both handlers may fire for the same completion, and the second Disable then finds the
// light already out.
void BunkerDoorLight::OnDisplayObjectiveChanged() {
    if (completed_->IsObjectiveCompleted(id)) {
        Disable();
    }
}

void BunkerDoorLight::Disable() {
    if (LightSource* light = lightSource.Get()) {
        light->Disable();
    }
}

// Also stops the toggle, so darkness switched during a scene change cannot light the door again
// once this has run.
void BunkerDoorLight::UnSubscribe() {
    objectiveCompleted_.Reset();
    displayChanged_.Reset();
    toggled_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
