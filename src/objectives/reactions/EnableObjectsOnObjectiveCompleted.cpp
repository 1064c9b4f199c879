#include "objectives/reactions/EnableObjectsOnObjectiveCompleted.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void EnableObjectsOnObjectiveCompleted::Describe(
    engine::Schema<EnableObjectsOnObjectiveCompleted>& s) {
    s.Field("objectiveId", &EnableObjectsOnObjectiveCompleted::objectiveId);
}

void EnableObjectsOnObjectiveCompleted::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnableObjectsOnObjectiveCompleted::Construct);
}

void EnableObjectsOnObjectiveCompleted::Construct(IObjectiveSystem& objectives,
                                                  ISceneService& scenes) {
    objectives_ = &objectives;
    completed_ = engine::ScopedSubscription(objectives.OnObjectiveCompleted(),
                                            [this](Objective&) { Apply(); });
    sceneChangeStarted_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] {
        completed_ = {};
        sceneChangeStarted_ = {};
    });
    Apply();
}

void EnableObjectsOnObjectiveCompleted::Apply() {
    gameObject()->SetActive(objectives_->IsObjectiveCompleted(objectiveId));
}

}  // namespace game
