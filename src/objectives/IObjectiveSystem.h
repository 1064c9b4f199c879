#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/objectives/IDisplayedObjectiveEvents.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"

namespace game {

class Objective;

// The objectives of the loaded scene, in their order, and the story events the game reacts
// to. The objective panel decides when they advance (UpdateObjective, then
// StartCurrentObjective); the system knows the current and the displayed objective and answers
// by GUID for objectives of every map, from the scene's flags and the saved per-map lists.
// Between the start of a scene change and the next registration it holds no objectives.
class IObjectiveSystem : public ISceneObjectives, public IDisplayedObjectiveEvents {
public:
    // The scene's registered list, in order; an objective destroyed with its scene reads empty.
    virtual const std::vector<engine::Ref<Objective>>& Objectives() const = 0;
    // Set by the first StartCurrentObjective; never reset.
    virtual bool Initialized() const = 0;
    // From a scene's registration until the next scene change starts.
    virtual bool IsObjectivesRegistered() const = 0;

    virtual engine::Event<Objective&>& OnObjectiveProgressUpdated() = 0;
    // Raised for the displayed objective's completion; never with an empty objective.
    virtual engine::Event<Objective&>& OnObjectiveCompleted() = 0;
    virtual engine::Event<Objective&>& OnObjectiveStarted() = 0;
    virtual engine::Event<>& OnInitialized() = 0;

    // An objective's points changed; raised on only for the current objective.
    virtual void OnProgressUpdated(Objective& objective) = 0;
    // Picks the first registered objective not completed as the current one.
    virtual void UpdateObjective() = 0;
    virtual void RegisterObjectives(std::vector<engine::Ref<Objective>> objectives) = 0;
    virtual bool IsFirstObjectiveOnScene() = 0;
    // Called by an objective at the end of its completion. The displayed objective raises both
    // completion events; any other only its id's (IObjectiveIdEvents).
    virtual void CompleteObjective(Objective& objective) = 0;
    // Completion by GUID from outside the scene's objectives: the displayed objective's GUID
    // raises the events only; any other is recorded in every map's list that lacks it and its
    // id's event is raised.
    virtual void CompleteObjective(const std::string& objectiveId) = 0;
    virtual Objective* GetCurrentObjective() = 0;
    virtual Objective* GetDisplayObjective() = 0;
    virtual Objective* GetFirstNotCompletedObjective() = 0;
    virtual void StartCurrentObjective() = 0;

    // The current objective is of kind T and not completed.
    template <typename T>
    bool IsObjectiveActive() {
        T* current = dynamic_cast<T*>(GetCurrentObjective());
        return current != nullptr && !IsObjectiveCompleted(current->Id());
    }
};

}  // namespace game
