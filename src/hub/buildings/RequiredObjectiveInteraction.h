#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISceneService;
class PlayerProximityTrigger;

// Gates a building by objectives: until every listed objective is done its toggled objects are
// hidden and its trigger does not open. An empty list gates nothing. A building can hold its
// trigger open past the gate: a repair a save started before the gate stood must be claimable.
class RequiredObjectiveInteraction : public engine::Component, public engine::IInjectable {
public:
    std::vector<std::string> requiredObjectives;
    engine::Ref<PlayerProximityTrigger> proximityTrigger;
    std::vector<engine::Ref<engine::GameObject>> toggleObjects;

    static void Describe(engine::Schema<RequiredObjectiveInteraction>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, ISceneService& sceneService);

    bool ObjectivesCompleted() const;
    void HoldTriggerOpen(bool held);

protected:
    void Awake() override { Refresh(); }

private:
    void Refresh();

    IObjectiveSystem* objectiveSystem_ = nullptr;
    bool triggerHeldOpen_ = false;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
