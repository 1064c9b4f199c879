/*
 * Connects derived reactions to the objective system: injection stores the system, subscribes to
 * its events and then hands over to the derived class through virtual hooks. The start of a scene
 * change, or the derived class itself, ends the subscriptions.
 */
#include "objectives/reactions/ObjectiveReaction.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"

namespace game {

void ObjectiveReaction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ObjectiveReaction::Construct);
}

void ObjectiveReaction::Construct(IObjectiveSystem& objectives, ISceneService& scenes) {
    objectives_ = &objectives;
    completed_ = engine::ScopedSubscription(objectives.OnObjectiveCompleted(),
                                            [this](Objective& o) { OnObjectiveCompleted(o); });
    displayChanged_ = engine::ScopedSubscription(objectives.OnDisplayObjectiveChanged(),
                                                 [this] { OnDisplayObjectiveChanged(); });
    sceneChangeStarted_ =
        engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] { StopListening(); });
    // Runs last, so an override can already query the system or call StopListening on the
    // subscriptions made above.
    Constructed();
}

void ObjectiveReaction::StopListening() {
    completed_ = {};
    displayChanged_ = {};
    sceneChangeStarted_ = {};
    OnStopListening();
}

// Before injection every objective counts as not completed.
bool ObjectiveReaction::Completed(const std::string& objectiveId) const {
    return objectives_ != nullptr && objectives_->IsObjectiveCompleted(objectiveId);
}

}  // namespace game
