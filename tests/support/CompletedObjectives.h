/*
 * Answers objective queries from one set of GUIDs that the test fills directly. Code under test
 * asks about a GUID and subscribes to the display event. The test inserts into the set first and
 * raises the event afterwards, so a listener that asks again during the raise sees the new state.
 * Completing, registering and starting through the interface leave the set as it was.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "objectives/IObjectiveSystem.h"

namespace test_support {

// Only which objectives are done and the display changes, as scene pieces below the objectives
// ask; a test completes by GUID and raises the change itself.
class CompletedObjectives : public game::IObjectiveSystem {
public:
    using Objective = game::Objective;

    // Plain set membership: with `done` holding "a", the answer is true for "a" and false for "b",
    // whether or not "b" names a real objective.
    bool IsObjectiveCompleted(const std::string& guid) override { return done.count(guid) > 0; }
    void CompleteSceneObjectives(const std::string&) override {}
    engine::Event<>& OnDisplayObjectiveChanged() override { return displayChanged; }
    const std::vector<engine::Ref<Objective>>& Objectives() const override { return none_; }
    bool Initialized() const override { return true; }
    bool IsObjectivesRegistered() const override { return true; }
    engine::Event<Objective&>& OnObjectiveProgressUpdated() override { return progress_; }
    engine::Event<Objective&>& OnObjectiveCompleted() override { return completed_; }
    engine::Event<Objective&>& OnObjectiveStarted() override { return started_; }
    engine::Event<>& OnInitialized() override { return initialized_; }
    void OnProgressUpdated(Objective&) override {}
    void UpdateObjective() override {}
    void RegisterObjectives(std::vector<engine::Ref<Objective>>) override {}
    bool IsFirstObjectiveOnScene() override { return false; }
    void CompleteObjective(Objective&) override {}
    void CompleteObjective(const std::string&) override {}
    // The lookups give null although the system reports itself initialized and registered, so
    // callers must cope with having no objective at all.
    Objective* GetCurrentObjective() override { return nullptr; }
    Objective* GetDisplayObjective() override { return nullptr; }
    Objective* GetFirstNotCompletedObjective() override { return nullptr; }
    void StartCurrentObjective() override {}

    std::set<std::string> done;
    // Inserting into `done` does not raise this.
    engine::Event<> displayChanged;

private:
    std::vector<engine::Ref<Objective>> none_;
    engine::Event<Objective&> progress_;
    engine::Event<Objective&> completed_;
    engine::Event<Objective&> started_;
    engine::Event<> initialized_;
};

}  // namespace test_support
