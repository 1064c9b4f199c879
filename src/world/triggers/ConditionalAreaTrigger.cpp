/*
 * Holds back the inherited hint until a condition is met. Construct subscribes to one source, the
 * building's assembly or objective completions, while ShowDialog asks the same source for its
 * present state; so the hint appears either through ShowDialog or when the event arrives with the
 * player inside.
 */
#include "world/triggers/ConditionalAreaTrigger.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void ConditionalAreaTrigger::Describe(engine::Schema<ConditionalAreaTrigger>& s) {
    s.Base<SmallWidgetsTrigger>();
    s.Field("repairableBuilding", &ConditionalAreaTrigger::repairableBuilding);
    s.Field("objectiveId", &ConditionalAreaTrigger::objectiveId);
}

void ConditionalAreaTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    SmallWidgetsTrigger::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ConditionalAreaTrigger::Construct);
}

void ConditionalAreaTrigger::Construct(ICompletedObjectives& completedObjectives,
                                       IObjectiveIdEvents& objectives,
                                       ISceneService& sceneService) {
    completedObjectives_ = &completedObjectives;
    // The event to follow is chosen here once, so repairableBuilding must be set before injection;
    // with a building, objectiveId plays no part.
    if (IRepairableBuilding* building = repairableBuilding.Get()) {
        condition_ =
            engine::ScopedSubscription(building->AssembleCompleted(), [this] { OnAssembled(); });
    } else {
        condition_ = engine::ScopedSubscription(
            objectives.OnObjectiveIdCompleted(),
            [this](const std::string& completedId) { OnObjectiveCompleted(completedId); });
    }
    // Both subscriptions end when a scene change starts, so later completions no longer show the
    // hint.
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { UnSubscribe(); });
}

bool ConditionalAreaTrigger::ConditionHolds() const {
    if (const IRepairableBuilding* building = repairableBuilding.Get()) {
        return building->IsAssembled();
    }
    // Before injection there is no objectives service and the condition is false.
    return completedObjectives_ != nullptr &&
           completedObjectives_->IsObjectiveCompleted(objectiveId);
}

void ConditionalAreaTrigger::ShowDialog() {
    if (ConditionHolds()) {
        SmallWidgetsTrigger::ShowDialog();
    }
}

void ConditionalAreaTrigger::OnAssembled() {
    // The event itself is the proof, so the base ShowDialog is called without asking
    // ConditionHolds again.
    if (IsInTrigger()) {
        SmallWidgetsTrigger::ShowDialog();
    }
}

void ConditionalAreaTrigger::OnObjectiveCompleted(const std::string& completedId) {
    if (IsInTrigger() && completedId == objectiveId) {
        SmallWidgetsTrigger::ShowDialog();
    }
}

void ConditionalAreaTrigger::UnSubscribe() {
    condition_.Reset();
    sceneChange_.Reset();
}

}  // namespace game
