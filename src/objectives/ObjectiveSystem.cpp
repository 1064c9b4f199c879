/*
 * Keeps the objective list of the loaded scene, picks the current objective from it and passes
 * starts, progress and completions on as events. RegisterObjectives supplies the list,
 * UpdateObjective selects the first open entry, and StartCurrentObjective starts it, in that
 * order. The displayed objective is kept apart from the current one, so the last one stays on show
 * when nothing is open. A completion only raises events here; the next objective becomes current
 * with another UpdateObjective call. A scene change clears all of it.
 */
#include "objectives/ObjectiveSystem.h"

#include <algorithm>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/Objective.h"
#include "objectives/kinds/EnterHubObjective.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& guid) {
    return std::find(list.begin(), list.end(), guid) != list.end();
}

}  // namespace

ObjectiveSystem::ObjectiveSystem(ISaveDataService& saveDataService, ISceneService& sceneService)
    : saveDataService_(saveDataService), sceneService_(sceneService) {
    // The handler captures this, so Dispose must run before the object goes away and while the
    // scene service still exists.
    sceneChangeStarted_ =
        sceneService_.OnSceneChangeStarted().Subscribe([this] { OnSceneChangeStarted(); });
}

void ObjectiveSystem::Dispose() {
    sceneService_.OnSceneChangeStarted().Unsubscribe(sceneChangeStarted_);
}

// Drops the references before the old scene's objectives go. initialized_ is left alone, so once
// set it stays true across scene changes.
void ObjectiveSystem::OnSceneChangeStarted() {
    registered_ = false;
    sceneStarted_ = false;
    objectives_.clear();
    currentObjective_.Reset();
    displayedObjective_.Reset();
}

// Replaces the previous list instead of adding to it, and leaves the current objective unchanged
// until UpdateObjective runs.
void ObjectiveSystem::RegisterObjectives(std::vector<engine::Ref<Objective>> objectives) {
    objectives_ = std::move(objectives);
    registered_ = true;
}

void ObjectiveSystem::OnProgressUpdated(Objective& objective) {
    if (&objective == currentObjective_.Get()) {
        progressUpdated_.Raise(objective);
    }
}

// The live flag answers first, then the save record for any map. An objective whose flag was set
// back therefore still counts as completed while its GUID is recorded.
bool ObjectiveSystem::IsObjectiveCompleted(const std::string& guid) {
    const auto found =
        std::find_if(objectives_.begin(), objectives_.end(),
                     [&guid](const engine::Ref<Objective>& o) { return o && o->Id() == guid; });
    if (found != objectives_.end() && (*found)->Completed()) {
        return true;
    }
    return saveDataService_.LoadData<GameSaveDataV2>()->mapsData.IsCompletedOnAnyMap(guid);
}

Objective* ObjectiveSystem::GetFirstNotCompletedObjective() {
    const auto open =
        std::find_if(objectives_.begin(), objectives_.end(),
                     [](const engine::Ref<Objective>& o) { return o && !o->Completed(); });
    return open != objectives_.end() ? open->Get() : nullptr;
}

// With no open objective, current becomes empty while displayed keeps its last value. The event is
// raised even if neither changed.
void ObjectiveSystem::UpdateObjective() {
    currentObjective_ = GetFirstNotCompletedObjective();
    if (currentObjective_) {
        displayedObjective_ = currentObjective_;
    }
    displayChanged_.Raise();
}

void ObjectiveSystem::StartCurrentObjective() {
    // Both flags are set before the event, so its handlers already see the system as started.
    initialized_ = true;
    sceneStarted_ = true;
    initializedEvent_.Raise();
    Objective* current = currentObjective_.Get();
    if (current == nullptr) {
        return;
    }
    displayedObjective_ = current;
    current->StartObjective();
    displayChanged_.Raise();
    // Read again because StartObjective and the display handlers can complete this objective and
    // move the current one on. The start events then name the one that is current now, or are not
    // raised if there is none. The id is copied before the first handler can release the
    // objective.
    if (Objective* started = currentObjective_.Get()) {
        const std::string id = started->Id();
        objectiveStarted_.Raise(*started);
        objectiveIdStarted_.Raise(id);
    }
}

std::string ObjectiveSystem::CurrentObjectiveId() {
    const Objective* current = currentObjective_.Get();
    return current != nullptr ? current->Id() : std::string();
}

bool ObjectiveSystem::IsFirstObjectiveOnScene() {
    return currentObjective_ && !objectives_.empty() && objectives_.front() == currentObjective_;
}

// Asks the completion flags and not currentObjective_, so it can answer as soon as the list is
// registered, before UpdateObjective has run.
bool ObjectiveSystem::IsFirstObjectivePending() {
    return !objectives_.empty() && objectives_.front() &&
           GetFirstNotCompletedObjective() == objectives_.front().Get();
}

// Only the displayed objective's completion moves the panel on; any other completion is still
// announced by its id, for what waits for that objective whatever the panel shows.
void ObjectiveSystem::CompleteObjective(Objective& objective) {
    if (&objective == displayedObjective_.Get()) {
        RaiseCompleted();
        return;
    }
    // A copy: a handler may unregister the objective.
    const std::string id = objective.Id();
    objectiveIdCompleted_.Raise(id);
}

// For the displayed objective only the events are raised, and nothing is recorded here. Any other
// id is added once to each map present in the held record, whether or not an objective with that
// id is registered.
void ObjectiveSystem::CompleteObjective(const std::string& objectiveId) {
    if (displayedObjective_ && displayedObjective_->Id() == objectiveId) {
        RaiseCompleted();
        return;
    }
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    for (auto& [mapType, map] : save->mapsData) {
        if (!Holds(map.completedObjectives, objectiveId)) {
            map.completedObjectives.push_back(objectiveId);
        }
    }
    objectiveIdCompleted_.Raise(objectiveId);
}

void ObjectiveSystem::CompleteSceneObjectives(const std::string& objectiveId) {
    // A copy: a completion may register the scene's objectives anew.
    const std::vector<engine::Ref<Objective>> registered = objectives_;
    for (const engine::Ref<Objective>& listed : registered) {
        // An entry can become empty during the loop, since a completion may unload objects. Each
        // objective with the GUID is completed, not just the first.
        if (Objective* objective = listed.Get();
            objective != nullptr && objective->Id() == objectiveId) {
            objective->CompleteObjective();
        }
    }
}

// The current objective is preferred; the displayed one serves when all are completed and current
// is empty. Handlers of the objective event run before those of the id event.
void ObjectiveSystem::RaiseCompleted() {
    Objective* completed = currentObjective_ ? currentObjective_.Get() : displayedObjective_.Get();
    if (completed != nullptr) {
        // A copy: a handler may unregister the objective.
        const std::string id = completed->Id();
        objectiveCompleted_.Raise(*completed);
        objectiveIdCompleted_.Raise(id);
    }
}

bool ObjectiveSystem::IsEnterHubObjectiveActive() {
    return IsObjectiveActive<EnterHubObjective>();
}

// Gives no map both when the current objective is of another kind and when it has no map config.
std::optional<MapType> ObjectiveSystem::EnterHubObjectiveMap() {
    const auto* current = dynamic_cast<EnterHubObjective*>(GetCurrentObjective());
    if (current == nullptr || current->mapConfig.Get() == nullptr) {
        return std::nullopt;
    }
    return current->mapConfig.Get()->mapType;
}

void ObjectiveSystem::ClickEnterHubObjective() {
    if (auto* current = dynamic_cast<EnterHubObjective*>(GetCurrentObjective())) {
        current->OnObjectiveClicked();
    }
}

}  // namespace game
