#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/triggers/SmallWidgetsTrigger.h"

namespace game {

class ICompletedObjectives;
class IObjectiveIdEvents;
class IRepairableBuilding;
class ISceneService;

// An area whose hint shows only once its building is assembled (when it names one) or else its
// objective is completed; it shows the moment that comes true with the player already inside.
class ConditionalAreaTrigger : public SmallWidgetsTrigger {
public:
    engine::Ref<IRepairableBuilding> repairableBuilding;
    std::string objectiveId;

    static void Describe(engine::Schema<ConditionalAreaTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& completedObjectives, IObjectiveIdEvents& objectives,
                   ISceneService& sceneService);

protected:
    void ShowDialog() override;

private:
    bool ConditionHolds() const;
    void OnObjectiveCompleted(const std::string& completedId);
    void OnAssembled();
    void UnSubscribe();

    ICompletedObjectives* completedObjectives_ = nullptr;
    engine::ScopedSubscription condition_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
