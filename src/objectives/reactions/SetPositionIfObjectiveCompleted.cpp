/*
 * Places listed objects at fixed positions and rotations once an objective is done. It manages its
 * own subscription, held only while the component is enabled, and Start asks the objective system
 * directly for a completion that came earlier.
 */
#include "objectives/reactions/SetPositionIfObjectiveCompleted.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void SceneObjectPosition::Describe(engine::Schema<SceneObjectPosition>& s) {
    s.Field("SceneObject", &SceneObjectPosition::SceneObject);
    s.Field("Position", &SceneObjectPosition::Position);
    s.Field("Rotation", &SceneObjectPosition::Rotation);
}

void SetPositionIfObjectiveCompleted::Describe(engine::Schema<SetPositionIfObjectiveCompleted>& s) {
    s.Field("objectiveId", &SetPositionIfObjectiveCompleted::objectiveId);
    s.Field("positions", &SetPositionIfObjectiveCompleted::positions);
}

void SetPositionIfObjectiveCompleted::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SetPositionIfObjectiveCompleted::Construct);
}

void SetPositionIfObjectiveCompleted::Construct(IObjectiveSystem& objectives) {
    objectives_ = &objectives;
    // If the component was enabled before injection, its OnEnable found no system and subscribed
    // to nothing, so it is run again here. A component still disabled subscribes when it is
    // enabled later.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void SetPositionIfObjectiveCompleted::OnEnable() {
    if (objectives_ != nullptr) {
        completed_ = engine::ScopedSubscription(objectives_->OnObjectiveCompleted(),
                                                [this](Objective& o) { OnObjectiveCompleted(o); });
    }
}

void SetPositionIfObjectiveCompleted::OnDisable() {
    // Completions raised while disabled are not heard.
    completed_.Reset();
}

void SetPositionIfObjectiveCompleted::Start() {
    // Catches an objective completed before the subscription existed, for which no event will
    // arrive.
    if (objectives_ != nullptr && objectives_->IsObjectiveCompleted(objectiveId)) {
        Apply();
    }
}

void SetPositionIfObjectiveCompleted::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == objectiveId) {
        Apply();
    }
}

// The stored values are set outright rather than added, so applying them twice gives the same
// placement. Entries without an object are skipped.
void SetPositionIfObjectiveCompleted::Apply() {
    for (const SceneObjectPosition& entry : positions) {
        if (engine::GameObject* object = entry.SceneObject.Get()) {
            object->transform()->SetPosition(entry.Position);
            object->transform()->SetEulerAngles(entry.Rotation);
        }
    }
}

}  // namespace game
