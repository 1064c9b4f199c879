/*
 * Recomputes one yes-or-no gate from the objective system and applies it to a list of objects and
 * a proximity trigger. Objective events, waking up and a change of the hold all run the same
 * refresh, so the state is derived anew each time and not adjusted step by step. The subscriptions
 * end when a scene change starts.
 */
#include "hub/buildings/RequiredObjectiveInteraction.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void RequiredObjectiveInteraction::Describe(engine::Schema<RequiredObjectiveInteraction>& s) {
    s.Field("requiredObjectives", &RequiredObjectiveInteraction::requiredObjectives);
    s.Field("proximityTrigger", &RequiredObjectiveInteraction::proximityTrigger);
    s.Field("toggleObjects", &RequiredObjectiveInteraction::toggleObjects);
}

void RequiredObjectiveInteraction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RequiredObjectiveInteraction::Construct);
}

void RequiredObjectiveInteraction::Construct(IObjectiveSystem& objectiveSystem,
                                             ISceneService& sceneService) {
    objectiveSystem_ = &objectiveSystem;
    // Clearing first keeps a repeated call from leaving the events subscribed twice.
    listeners_.Clear();
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    listeners_.Add(objectiveSystem.OnObjectiveCompleted(), [this](Objective&) { Refresh(); });
    listeners_.Add(objectiveSystem.OnDisplayObjectiveChanged(), [this] { Refresh(); });
}

// An empty list is true even before the objective system is injected; a list with entries is false
// until then.
bool RequiredObjectiveInteraction::ObjectivesCompleted() const {
    return std::all_of(
        requiredObjectives.begin(), requiredObjectives.end(), [this](const std::string& guid) {
            return objectiveSystem_ != nullptr && objectiveSystem_->IsObjectiveCompleted(guid);
        });
}

void RequiredObjectiveInteraction::HoldTriggerOpen(bool held) {
    triggerHeldOpen_ = held;
    Refresh();
}

void RequiredObjectiveInteraction::Refresh() {
    const bool done = ObjectivesCompleted();
    for (const auto& object : toggleObjects) {
        if (object) {
            object->SetActive(done);
        }
    }
    if (PlayerProximityTrigger* trigger = proximityTrigger.Get()) {
        // The hold affects only the trigger: with objectives unfinished and the hold set, the
        // objects stay inactive while the trigger may open.
        trigger->ToggleAllowedToOpen(done || triggerHeldOpen_);
    }
}

}  // namespace game
