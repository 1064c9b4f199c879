/*
 * When the scene is constructed, the objective list is checked for bad GUIDs, handed to the
 * objective system, and then used to size the level events of the held save record. Empty entries
 * are logged once and skipped by the later steps, and no problem found here stops the
 * registration.
 */
#include "objectives/ObjectiveRegistry.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

namespace {

// Marks that no level was found. It lies far below zero so that a real level of 0 still counts as
// found.
constexpr int kNoLevel = -1000;

}  // namespace

void ObjectiveRegistry::Describe(engine::Schema<ObjectiveRegistry>& s) {
    s.Field("objectives", &ObjectiveRegistry::objectives);
}

void ObjectiveRegistry::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ObjectiveRegistry::Construct);
}

// ObjectiveSystem takes the list by value, so a later change to this component's vector does not
// reach the system unless it is registered again.
void ObjectiveRegistry::Construct(IObjectiveSystem& objectiveSystem,
                                  ISaveDataService& saveDataService) {
    LogBadGuids();
    objectiveSystem.RegisterObjectives(objectives);
    AdjustAnalyticsList(saveDataService);
}

// Both objectives of a repeated GUID stay registered; their completions share one entry.
void ObjectiveRegistry::LogBadGuids() const {
    // Maps each GUID to the first object that carried it. emplace keeps the existing entry, so if
    // A, B and C share a GUID, the log pairs A with B and then A with C.
    std::map<std::string, std::string> seen;
    for (const engine::Ref<Objective>& objective : objectives) {
        if (!objective) {
            engine::log::Error("[ObjectiveRegistry] " + gameObject()->Name() +
                               ": an empty entry in the objective list");
            continue;
        }
        const std::string& name = objective->gameObject()->Name();
        // Tested before the map is touched, so several objects with no GUID are reported as unset
        // and not as duplicates of each other.
        if (objective->Id().empty()) {
            engine::log::Error("[ObjectiveRegistry] GUID NOT SET on \"" + name + "\"");
        } else if (const auto [at, added] = seen.emplace(objective->Id(), name); !added) {
            engine::log::Error("[ObjectiveRegistry] Duplicate objective GUID " + objective->Id() +
                               " on \"" + at->second + "\" and \"" + name + "\"");
        }
    }
}

// Looks the level events up on the objects themselves, so the scene order of construction
// does not matter.
void ObjectiveRegistry::AdjustAnalyticsList(ISaveDataService& saveDataService) {
    if (objectives.empty()) {
        return;
    }
    int largest = kNoLevel;
    for (const engine::Ref<Objective>& objective : objectives) {
        if (!objective) {
            continue;
        }
        if (const auto* events = objective->GetComponent<ObjectiveLevelEvents>()) {
            largest = std::max(largest, events->CompleteLevel());
        }
    }
    if (largest == kNoLevel) {
        engine::log::Error("No level events on any of objectives");
        return;
    }
    std::vector<LevelEvent>& events = saveDataService.LoadData<GameSaveDataV2>()->levelEvents;
    // The list only grows: with a largest level of 5 and 3 stored events, two are added, while 8
    // stored events stay 8. The cast keeps the comparison signed; unsigned, a negative level would
    // turn into a huge target size.
    while (static_cast<int>(events.size()) < largest) {
        events.push_back(LevelEvent{});
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Runs over old and new entries alike, so each index equals its position, and an event
        // already sent also counts as completed.
        events[i].index = static_cast<int>(i);
        if (events[i].sent && !events[i].completed) {
            events[i].completed = true;
        }
    }
    engine::log::Info("Objective level events count: " + std::to_string(events.size()));
}

}  // namespace game
