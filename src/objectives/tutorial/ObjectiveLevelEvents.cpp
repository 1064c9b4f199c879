/*
 * Ties a level event to its parent objective. Init stores the parent and Awake reads it, so Init
 * has to come first.
 */
#include "objectives/tutorial/ObjectiveLevelEvents.h"

#include "objectives/Objective.h"

namespace game {

void ObjectiveLevelEvents::Init(Objective& parentObjective) {
    parentObjective_ = &parentObjective;
}

void ObjectiveLevelEvents::Awake() {
    LevelEventBehaviour::Awake();
    Objective* parent = parentObjective_.Get();
    if (parent == nullptr) {
        return;
    }
    // A completion raised before the subscription below would otherwise be missed.
    if (parent->Completed()) {
        CompleteObjective();
    }
    parentCompleted_ = engine::ScopedSubscription(
        parent->OnObjectiveCompleted(), [this](const std::string&) { CompleteObjective(); });
}

}  // namespace game
