#include "objectives/reactions/DisableObjectsOnObjectiveCompleted.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void DisableObjectsOnObjectiveCompleted::Describe(
    engine::Schema<DisableObjectsOnObjectiveCompleted>& s) {
    s.Field("id", &DisableObjectsOnObjectiveCompleted::id);
    s.Field("objectsToDisable", &DisableObjectsOnObjectiveCompleted::objectsToDisable);
}

void DisableObjectsOnObjectiveCompleted::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DisableObjectsOnObjectiveCompleted::Construct);
}

void DisableObjectsOnObjectiveCompleted::Construct(IObjectiveSystem& objectives,
                                                   ISceneService& scenes) {
    objectives_ = &objectives;
    completed_ =
        engine::ScopedSubscription(objectives.OnObjectiveCompleted(), [this](Objective& o) {
            if (o.Id() == id) {
                Disable();
            }
        });
    displayChanged_ = engine::ScopedSubscription(objectives.OnDisplayObjectiveChanged(),
                                                 [this] { DisableIfCompleted(); });
    sceneChangeStarted_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] {
        completed_ = {};
        displayChanged_ = {};
        sceneChangeStarted_ = {};
    });
}

void DisableObjectsOnObjectiveCompleted::Awake() {
    DisableIfCompleted();
}

void DisableObjectsOnObjectiveCompleted::DisableIfCompleted() {
    if (objectives_ != nullptr && objectives_->IsObjectiveCompleted(id)) {
        Disable();
    }
}

void DisableObjectsOnObjectiveCompleted::Disable() {
    for (const engine::Ref<engine::GameObject>& entry : objectsToDisable) {
        if (engine::GameObject* object = entry.Get()) {
            object->SetActive(false);
        }
    }
}

}  // namespace game
